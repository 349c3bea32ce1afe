// The remembered league file: one record, compared field by field with a fresh stat().
#include "file/known_file.h"

#include <sys/stat.h>

#include <optional>

namespace file {

namespace known {

namespace {

struct Seen {
    std::string path;
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;  // the inode's change time: a rewrite in place that puts size and mtime back moves it
};

std::optional<Seen> seen;

void remember(const std::string& path, const struct stat& info) {
    seen = Seen{path, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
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
           !sameTime(info.st_mtim, seen->modified) || !sameTime(info.st_ctim, seen->changed);
}

void forget() {
    seen.reset();
}

}  // namespace known

}  // namespace file
