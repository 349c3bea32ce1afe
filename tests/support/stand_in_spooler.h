// A stand-in `lp` for tests: a shell script in a temporary folder put first on PATH, which keeps
// its arguments and its input in files, or fails in the way a test asks for.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class StandInSpooler {
  public:
    enum class Behaviour {
        keepInput,           // reads everything, exits 0
        failAfterReading,    // reads everything, exits 1
        exitWithoutReading,  // exits 0 at once, leaving its input unread
        hang,                // never reads, never ends by itself
        readSlowly,          // reads 4 KB every tenth of a second
        missing,             // no `lp` anywhere on PATH
    };

    explicit StandInSpooler(Behaviour behaviour = Behaviour::keepInput) {
        char pattern[] = "/tmp/vividav-lp-XXXXXX";
        folder_ = mkdtemp(pattern);
        const char* path = getenv("PATH");
        savedPath_ = path ? path : "";
        if (behaviour == Behaviour::missing) {
            setenv("PATH", folder_.c_str(), 1);
            return;
        }
        writeScript(behaviour);
        setenv("PATH", (folder_.string() + ":" + savedPath_).c_str(), 1);
    }
    ~StandInSpooler() {
        setenv("PATH", savedPath_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StandInSpooler(const StandInSpooler&) = delete;
    StandInSpooler& operator=(const StandInSpooler&) = delete;

    // What the last run read, as bytes.
    std::string input() const { return contents("input"); }
    // The last run's arguments, each in brackets: "" for plain `lp`, "[-d][lpt2]".
    std::string arguments() const { return contents("arguments"); }
    // How many times `lp` was started.
    int runs() const { return static_cast<int>(contents("runs").size()); }

  private:
    void writeScript(Behaviour behaviour) const {
        const std::string dir = folder_.string();
        std::string body = "printf x >> '" + dir + "/runs'\n" +
                           "for a in \"$@\"; do printf '[%s]' \"$a\"; done > '" + dir + "/arguments'\n";
        switch (behaviour) {
            case Behaviour::keepInput:
                body += "cat > '" + dir + "/input'\nexit 0\n";
                break;
            case Behaviour::failAfterReading:
                body += "cat > '" + dir + "/input'\nexit 1\n";
                break;
            case Behaviour::exitWithoutReading:
                body += "exit 0\n";
                break;
            case Behaviour::hang:
                body += "exec sleep 60\n";
                break;
            case Behaviour::readSlowly:
                body += "while [ \"$(dd bs=4096 count=1 status=none | wc -c)\" -gt 0 ]; do sleep 0.1; done\n";
                break;
            case Behaviour::missing:
                break;
        }
        const std::filesystem::path script = folder_ / "lp";
        std::ofstream(script) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    std::string contents(const char* name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::filesystem::path folder_;
    std::string savedPath_;
};
