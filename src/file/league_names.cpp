// League file names: the tidying of a typed name and the checks made before it reaches the file
// system.
#include "file/league_names.h"

#include <filesystem>
#include <system_error>

#include "disk/files.h"
#include "league/format/last_file_text.h"
#include "league/format/league_file.h"
#include "text/cp437.h"
#include "text/text_case.h"

namespace file {

namespace names {

void tidy(std::string& name) {
    const std::size_t last = name.find_last_not_of(' ');
    name.erase(last == std::string::npos ? 0 : last + 1);
    if (!name.empty()) completeLeagueFileName(name);
}

bool usable(std::string_view name) {
    for (unsigned char byte : name)
        if (byte == 0 || cp437::isControl(byte)) return false;
    return true;
}

std::string pathOf(std::string_view name) {
    return disk::resolveFileName(cp437::toUtf8(name));
}

bool isLastFileMemory(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    if (!textcase::equalIgnoringCase(file.filename().string(), lastFileMemoryName)) return false;
    std::error_code error;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::path here = fs::weakly_canonical(fs::current_path(error), error);
    const fs::path there = fs::weakly_canonical(folder, error);
    return !error && here == there;
}

bool exists(std::string_view name) {
    return !name.empty() && usable(name) && fileExists(cp437::toUtf8(name));
}

}  // namespace names

}  // namespace file
