// The working folder of a fuzz target: a fresh temporary folder (under $TMPDIR, else /tmp) made the
// current folder once per process, where the target writes its input under the name the reader looks
// for. libFuzzer ends without the exit handlers, so the folder stays; scripts/fuzz points TMPDIR into
// build-fuzz.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline void enterScratchFolder() {
    static const bool entered = [] {
        const char* base = getenv("TMPDIR");
        std::string folder = std::string(base && *base ? base : "/tmp") + "/vividav-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) abort();
        std::filesystem::current_path(folder);
        return true;
    }();
    (void)entered;
}

// The input as the whole content of name in the scratch folder.
inline void writeInput(const std::string& name, const unsigned char* data, std::size_t size) {
    enterScratchFolder();
    // A new file each time: a file truncated and written again is flushed to disk on close by some
    // file systems (ext4), which would make every input wait for the disk.
    std::remove(name.c_str());
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
