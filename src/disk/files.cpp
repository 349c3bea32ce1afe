// Matching file names without regard to case, one path component at a time, and the existence test.
#include "disk/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "text/text_case.h"

namespace disk {

namespace {

bool pathExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals component but for case; the first in byte order when
// there are several, so that the choice does not depend on the order the folder lists them.
std::optional<std::string> findIgnoringCase(const std::string& folder, std::string_view component) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view entryName = entry->d_name;
        if (textcase::equalIgnoringCase(entryName, component) && (!best || entryName < *best))
            best = std::string(entryName);
    }
    ::closedir(dir);
    return best;
}

std::string joined(const std::string& folder, std::string_view component) {
    if (folder.empty()) return std::string(component);
    if (folder.back() == '/') return folder + std::string(component);
    return folder + "/" + std::string(component);
}

}  // namespace

std::string resolveFileName(std::string_view name) {
    std::string exact(name);
    if (name.empty() || pathExists(exact)) return exact;
    std::string resolved = name.front() == '/' ? "/" : "";
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        std::string_view component = name.substr(start, slash - start);
        bool last = slash == name.size();
        if (!component.empty()) {
            std::string candidate = joined(resolved, component);
            std::optional<std::string> match;
            bool special = component == "." || component == "..";
            if (!special && !pathExists(candidate)) match = findIgnoringCase(resolved, component);
            resolved = match ? joined(resolved, *match) : candidate;
        }
        if (!last) resolved += resolved.empty() || resolved.back() != '/' ? "/" : "";
        start = slash + 1;
    }
    return resolved;
}

}  // namespace disk

bool fileExists(std::string_view name) {
    std::string path = disk::resolveFileName(name);
    if (path.empty()) return false;
    // Not blocking, so that a pipe of that name does not stall the program.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile;
}
