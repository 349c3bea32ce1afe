// Names from outside code page 437 as the records can hold them: a character the code page lacks
// becomes its closest code page 437 letters (ğ g, ń n, ø o, ć c, š s, ’ '), and each such change is
// told, so that the user sees what was stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The code page 437 bytes of a UTF-8 text, with the closest letters for the characters the code page
// lacks; each change goes to notes ("'ğ' stored as 'g'"). False with error set, as cp437FromUtf8
// sets it, when the text is not UTF-8 or holds a character without close letters (a letter of
// another script, a symbol).
bool cp437Closest(std::string_view utf8, std::string& bytes, std::vector<std::string>& notes,
                  std::string& error);

// A record text (a name) from UTF-8 as readRecordText reads it, with the closest letters for the
// characters the code page lacks, each change a note ("name 'Çalhanoğlu': 'ğ' stored as 'g'"); with
// strict, such a character is refused as readRecordText refuses it.
std::optional<std::string> readNameText(std::string_view utf8, int width, std::string_view what, bool strict,
                                        std::vector<std::string>& notes, std::string& error);
