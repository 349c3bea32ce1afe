// The pseudo-terminal session: forkpty, the emulator fed with the child's output, waits with deadlines.
#include "harness/pty_session.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// The child's environment: ours, with TERM and LANG fixed, LC_ALL dropped and the launch's additions.
std::vector<std::string> childEnvironment(const Launch& launch) {
    std::vector<std::pair<std::string, std::string>> wanted = {{"TERM", "xterm-256color"},
                                                               {"LANG", "C.UTF-8"}};
    wanted.insert(wanted.end(), launch.environment.begin(), launch.environment.end());
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string name(text.substr(0, text.find('=')));
        bool replaced = name == "LC_ALL" || name == "COLUMNS" || name == "LINES";
        for (const auto& [key, value] : wanted) replaced = replaced || key == name;
        if (!replaced) result.emplace_back(text);
    }
    for (const auto& [key, value] : wanted) result.emplace_back(key).append("=").append(value);
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (auto& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// How many bytes at the end of text start a UTF-8 character that is not complete yet.
std::size_t incompleteUtf8Tail(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

int colourIndex(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
        return defaultColour;
    }
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return directColour;
}

// Time on the CPU of every thread of pid, from the scheduler's nanosecond counters.
long long schedulerNanoseconds(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (tasks == nullptr) return -1;
    long long total = 0;
    bool any = false;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(folder + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu) {
            total += onCpu;
            any = true;
        }
    }
    closedir(tasks);
    return any ? total : -1;
}

}  // namespace

struct PtySession::Callbacks {
    static int termProp(VTermProp prop, VTermValue* value, void* user) {
        auto& session = *static_cast<PtySession*>(user);
        switch (prop) {
            case VTERM_PROP_CURSORVISIBLE:
                session.cursorVisible_ = value->boolean != 0;
                break;
            case VTERM_PROP_ALTSCREEN:
                session.alternateScreen_ = value->boolean != 0;
                break;
            case VTERM_PROP_MOUSE:
                session.mouseMode_ = value->number;
                break;
            default:
                break;
        }
        return 1;
    }
    // Answers of the emulator (to a status request, say) go back to the program, as a terminal's do.
    static void reply(const char* bytes, std::size_t length, void* user) {
        auto& session = *static_cast<PtySession*>(user);
        while (length > 0 && session.master_ >= 0) {
            const ssize_t written = ::write(session.master_, bytes, length);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;
            bytes += written;
            length -= static_cast<std::size_t>(written);
        }
    }
};

PtySession::PtySession() {
    makeEmulator();
}

void PtySession::makeEmulator() {
    if (vt_ != nullptr) vterm_free(vt_);
    vt_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, &Callbacks::reply, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    static const VTermScreenCallbacks callbacks = [] {
        VTermScreenCallbacks result{};
        result.settermprop = &Callbacks::termProp;
        return result;
    }();
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);  // libvterm crashes on input before a reset
}

PtySession::~PtySession() {
    kill();
    vterm_free(vt_);
}

bool PtySession::start(const Launch& launch) {
    if (launch.arguments.empty()) {
        error_ = "no program given";
        return false;
    }
    if (child_ >= 0) {
        kill();
        child_ = -1;
        exited_ = hungUp_ = false;
        status_ = 0;
        cursorVisible_ = true;
        alternateScreen_ = false;
        mouseMode_ = 0;
        received_.clear();
        unfinished_.clear();
        makeEmulator();
    }
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment = childEnvironment(launch);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(columns_);
    const pid_t pid = forkpty(&master_, nullptr, nullptr, &size);
    if (pid < 0) {
        error_ = std::string("forkpty: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        if (!launch.folder.empty() && chdir(launch.folder.c_str()) != 0) _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    child_ = pid;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

// A program that is slow to read fills the terminal's input queue; its output is read meanwhile, so
// that neither side waits for the other, and the bytes go out within a deadline.
void PtySession::send(std::string_view bytes) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!bytes.empty() && master_ >= 0 && Clock::now() < deadline) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pump(milliseconds(10));
        } else if (!(written < 0 && errno == EINTR)) {
            return;
        }
    }
}

void PtySession::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vt_, rows, columns);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

// Reads what the child has written, waiting at most wait for the first bytes; true when any came.
bool PtySession::pump(milliseconds wait) {
    if (master_ < 0 || hungUp_) {
        // Nothing more can come; wait as asked so that callers' loops do not spin.
        poll(nullptr, 0, static_cast<int>(wait.count()));
        checkChild();
        return false;
    }
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) {
        checkChild();
        return false;
    }
    bool any = false;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count > 0) {
            received_.append(buffer, static_cast<std::size_t>(count));
            feedEmulator(std::string_view(buffer, static_cast<std::size_t>(count)));
            any = true;
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        // End of file or EIO: every holder of the terminal's other side has closed it.
        if (!(count < 0 && errno == EAGAIN)) hungUp_ = true;
        break;
    }
    checkChild();
    return any;
}

// libvterm 0.1.4 garbles a UTF-8 character split between two of its inputs, and a read may end
// inside one, so an incomplete character waits for the rest.
void PtySession::feedEmulator(std::string_view bytes) {
    std::string text = std::move(unfinished_);
    text.append(bytes);
    const std::size_t keep = incompleteUtf8Tail(text);
    unfinished_ = text.substr(text.size() - keep);
    vterm_input_write(vt_, text.data(), text.size() - keep);
}

void PtySession::checkChild() {
    if (child_ < 0 || exited_) return;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
        exited_ = true;
        status_ = status;
    }
}

bool PtySession::waitUntil(const std::function<bool()>& condition, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        pump(milliseconds(0));
        if (condition()) return true;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds(0)) return false;
        pump(std::min(left, milliseconds(20)));
    }
}

bool PtySession::waitQuiet(milliseconds quiet, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    auto lastOutput = Clock::now();
    while (Clock::now() < deadline) {
        if (pump(milliseconds(10))) lastOutput = Clock::now();
        if (Clock::now() - lastOutput >= quiet) return true;
    }
    return false;
}

bool PtySession::waitForText(int row, int column, std::string_view wanted, milliseconds timeout) {
    const int length = static_cast<int>(wanted.size());  // enough cells for any UTF-8 text
    return waitUntil([&] { return text(row, column, length).starts_with(wanted); }, timeout);
}

bool PtySession::waitForTextAnywhere(std::string_view wanted, milliseconds timeout) {
    return waitUntil([&] { return screenDump().find(wanted) != std::string::npos; }, timeout);
}

bool PtySession::waitExit(milliseconds timeout) {
    return waitUntil(
        [&] {
            checkChild();
            return exited_;
        },
        timeout);
}

char32_t PtySession::characterAt(int row, int column) const {
    VTermScreenCell cell{};
    if (vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell) == 0) return 0;
    return cell.chars[0];
}

std::string PtySession::text(int row, int column, int length) const {
    std::string result;
    for (int c = column; c < column + length && c <= columns_; ++c) {
        const char32_t code = characterAt(row, c);
        appendUtf8(result, code == 0 ? U' ' : code);
    }
    return result;
}

std::string PtySession::screenDump() const {
    std::string result;
    for (int r = 1; r <= rows_; ++r) result += rowText(r) + "\n";
    return result;
}

int PtySession::foregroundAt(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return colourIndex(cell.fg, true);
}

int PtySession::backgroundAt(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return colourIndex(cell.bg, false);
}

long long PtySession::childCpuNanoseconds() const {
    return child_ < 0 || exited_ ? -1 : schedulerNanoseconds(child_);
}

void PtySession::hangUp() {
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
}

void PtySession::kill() {
    if (child_ >= 0 && !exited_) {
        ::kill(-child_, SIGKILL);  // forkpty made the child a session and group leader
        ::kill(child_, SIGKILL);
        int status = 0;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        exited_ = true;
        status_ = status;
    }
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
}

}  // namespace e2e
