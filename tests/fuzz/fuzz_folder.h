// The working folder of a fuzz target: a fresh temporary folder made the current folder once per
// process, where the target writes its input under the name the reader looks for, and removed at exit.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline void enterScratchFolder() {
    static const std::filesystem::path folder = [] {
        char pattern[] = "/tmp/vividav-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) abort();
        std::filesystem::current_path(pattern);
        atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return std::filesystem::path(pattern);
    }();
}

// The input as the whole content of name in the scratch folder.
inline void writeInput(const std::string& name, const unsigned char* data, std::size_t size) {
    enterScratchFolder();
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
