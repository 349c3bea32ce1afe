// The rulebook a new league gets when none is given: the defaults, as a regolamento.toml to edit.
#pragma once

#include <string_view>

namespace lega {

extern const std::string_view defaultRulebookText;

}  // namespace lega
