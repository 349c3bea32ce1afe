// Where an installed program keeps its help file: the data folder found from the running program's
// own place (so an unpacked or moved installation finds its own), then the configured one.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "win10/win10.h"

namespace win10 {

#ifndef VIVIDAV_DATA_DIR
#define VIVIDAV_DATA_DIR "/usr/local/share/vividav"
#endif
#ifndef VIVIDAV_BIN_TO_DATA
#define VIVIDAV_BIN_TO_DATA "../share/vividav"
#endif

namespace {

// The folder of the running program, or empty when the system does not say.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    return std::filesystem::path(std::string(path, static_cast<std::size_t>(length))).parent_path().string();
}

std::vector<std::string> defaultFolders() {
    std::vector<std::string> folders;
    const std::string beside = programFolder();
    if (!beside.empty())
        folders.push_back((std::filesystem::path(beside) / VIVIDAV_BIN_TO_DATA).lexically_normal().string());
    const std::string configured = std::filesystem::path(VIVIDAV_DATA_DIR).lexically_normal().string();
    if (std::find(folders.begin(), folders.end(), configured) == folders.end()) folders.push_back(configured);
    return folders;
}

std::vector<std::string>& folders() {
    static std::vector<std::string> held = defaultFolders();
    return held;
}

}  // namespace

const std::vector<std::string>& helpDataFolders() {
    return folders();
}

void setHelpDataFolders(std::vector<std::string> replacement) {
    folders() = std::move(replacement);
}

}  // namespace win10
