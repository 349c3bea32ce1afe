// The system calls behind the files a season is kept in (the league file, the last-file memory, the
// season command's outputs), gathered in one replaceable table so that tests can make a read, a
// write, a flush or a rename fail; and the whole-file helpers built on them: a read that fills several
// buffers in one request, and the write through a temporary file, whole or in pieces.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace fileio {

struct Operations {
    ssize_t (*readv)(int fd, const iovec* pieces, int count);
    ssize_t (*writev)(int fd, const iovec* pieces, int count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The operations in use: the system's own unless a test replaced some.
extern Operations operations;
Operations systemOperations();

// What a read got: the bytes placed, from the start of the first piece, and the error number when the
// read stopped on an error rather than at the end of the file (0 otherwise).
struct ReadResult {
    std::size_t bytes = 0;
    int error = 0;
};

// Reads from fd into the pieces in order until they are full, the file ends or a read fails.
ReadResult readInto(int fd, std::vector<iovec> pieces);

// Which symbolic links a write follows. A league file's own link is followed on purpose: a season kept
// elsewhere and linked into the folder stays where it is. Any other output (the exported tables, the
// page) is written through a link only when the link is this user's and lies in a folder no one else
// may write to; a link planted there by someone else is refused (ELOOP), never written through nor
// replaced, so that a world-writable folder cannot turn a write into one on another file.
enum class Links { followToFile, followOwnOnly };

// The error of a write that what stands at its path refuses: see replaceFile.
constexpr int notReplaceable = ENOTSUP;

// Writes the pieces, in order, as the whole new content of path: into a new temporary file in path's
// folder, flushed to disk and renamed over path. On failure path is untouched, the temporary file is
// removed, errorNumber holds the cause and the result is false.
// What a write may replace, the one rule of the program's saves and the season command's outputs
// alike: nothing yet, a regular file, or a symbolic link. A link to a regular file is written
// through: that file is replaced, in its own folder, and the link stays (a link to anything else is
// itself replaced, never its target). A folder, a pipe, a device or a socket of that name is never
// replaced: the write is refused with notReplaceable before anything is written. The file
// replaced gives the new one its mode and, where this process may give it, its owner. A hard link is split:
// the other names keep the old content. Temporaries that earlier saves of the same file left when their
// process died are removed first. The temporary is always a new file (O_EXCL, O_NOFOLLOW).
bool replaceFile(const std::string& path, std::vector<iovec> pieces, int& errorNumber,
                 Links links = Links::followToFile);

// The same write made in pieces, for an output too large to hold at once: the checks of replaceFile
// are made and the temporary created when it is made (error() tells when they failed), the pieces
// are written as they come, and commit flushes the temporary and renames it over the file. A write
// that fails, a failed commit, or a replacement dropped without commit removes the temporary and
// leaves the file as it was; after a failure nothing more is written and error() holds the cause.
class Replacement {
  public:
    explicit Replacement(const std::string& path, Links links = Links::followToFile);
    ~Replacement() { abandon(); }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // 0 while all went well, else the error number of the first failure.
    int error() const { return error_; }
    bool write(std::vector<iovec> pieces);
    bool write(const void* bytes, std::size_t size);
    // The new content made the file's; false with error() set when it could not be.
    bool commit();

  private:
    void abandon();

    std::string path_;       // the file replaced, once links are followed
    std::string temporary_;  // empty once it is gone or renamed
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace fileio
