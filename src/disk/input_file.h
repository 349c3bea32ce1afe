// The files a command reads (a squad, marks, a season's JSON, a league file): opened without ever
// waiting, refused at once when they are no regular file (a named pipe would stall the read for good, a
// folder or a device holds no table), read whole within what this machine can hold. Standard input is
// named "-" where a command reads it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace disk {

enum class InputStatus {
    ok,
    cannotOpen,  // missing, unreadable: error says why
    notRegular,  // kind says what it is instead
    tooLarge,    // larger than the limit or than this machine's memory
    readFailed,  // error says why
};

struct InputResult {
    InputStatus status = InputStatus::ok;
    int error = 0;          // the errno of a failed open or read
    std::string_view kind;  // "a folder", "a named pipe", "a device", "a socket"
    std::size_t size = 0;   // the size of a file too large
    bool ok() const { return status == InputStatus::ok; }
};

// The name that stands for standard input.
constexpr std::string_view standardInputName = "-";

constexpr std::size_t noInputLimit = std::numeric_limits<std::size_t>::max();

// Opens path for reading: a regular file (a symbolic link is followed to one), or, when
// standardInput is allowed, "-" for a duplicate of standard input, whatever it is. Nothing else is
// opened; no open waits. fd is the caller's to close.
InputResult openInput(const std::string& path, bool standardInput, int& fd);

// Reads a whole input, as openInput opens it, into text: at most limit bytes and never more than
// this machine's memory, else tooLarge before anything is held.
InputResult readInput(const std::string& path, bool standardInput, std::string& text,
                      std::size_t limit = noInputLimit);

// The physical memory of this machine, the bound of any one input held whole.
std::size_t machineMemory();

// Whether two names are one file (the same device and inode, whatever links lead there): an output
// that is one of a command's inputs would destroy it. False when either does not exist.
bool sameFile(const std::string& first, const std::string& second);

// What went wrong, as a message after the file's name: "is a named pipe, not a regular file".
std::string inputProblem(const InputResult& result);

}  // namespace disk
