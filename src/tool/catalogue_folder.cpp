// The catalogue's folder, looked for from the running program's own place first.
#include "tool/catalogue_folder.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "text/translate.h"

#ifndef VIVIDAV_LOCALE_DIR
#define VIVIDAV_LOCALE_DIR "/usr/local/share/locale"
#endif
#ifndef VIVIDAV_BIN_TO_LOCALE
#define VIVIDAV_BIN_TO_LOCALE "../share/locale"
#endif

namespace {

namespace fs = std::filesystem;

fs::path programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    return fs::path(std::string(path, static_cast<std::size_t>(length))).parent_path();
}

bool holdsCatalogue(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& language : fs::directory_iterator(folder, error)) {
        const fs::path catalogue = language.path() / "LC_MESSAGES" / (std::string(language::domain) + ".mo");
        if (fs::is_regular_file(catalogue, error)) return true;
    }
    return false;
}

}  // namespace

std::string catalogueFolder() {
    const fs::path beside = programFolder();
    if (!beside.empty()) {
        for (const fs::path& folder :
             {beside / "locale", (beside / VIVIDAV_BIN_TO_LOCALE).lexically_normal()})
            if (holdsCatalogue(folder)) return folder.string();
    }
    return VIVIDAV_LOCALE_DIR;
}
