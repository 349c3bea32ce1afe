// The remembered league file: one record, compared field by field with a fresh stat().
#include "file/known_file.h"

#include <sys/stat.h>

#include <optional>

namespace knownfile {

namespace {

struct Seen {
    std::string path;
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
};

std::optional<Seen> seen;

void remember(const std::string& path, const struct stat& info) {
    seen = Seen{path, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

}  // namespace

void rememberLoaded(int fd, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) remember(path, info);
}

void rememberSaved(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) remember(path, info);
}

bool changedSince(const std::string& path) {
    struct stat info {};
    if (!seen || seen->path != path || ::stat(path.c_str(), &info) != 0) return false;
    return info.st_dev != seen->device || info.st_ino != seen->inode || info.st_size != seen->size ||
           info.st_mtim.tv_sec != seen->modified.tv_sec || info.st_mtim.tv_nsec != seen->modified.tv_nsec;
}

void forget() {
    seen.reset();
}

}  // namespace knownfile
