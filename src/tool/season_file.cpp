// Reading a league file whole and writing it through a temporary file renamed over the target.
#include "tool/season_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "disk/fileio.h"
#include "disk/files.h"
#include "league/league.h"
#include "league/league_file.h"

// Moves whole files between disk and memory, with failures returned as false and, except in
// readWholeText, a text saying why. loadSeason maps the file, decodes the mapped bytes into the
// global league and turns each refusal into a message. saveSeason goes the other way: it puts a
// fresh header before views of the league's own records and hands them to writeFileSafely. The
// overloads of that function for a text and for raw bytes end in the one that takes a list of
// pieces, where the target is checked. Loading and saving resolve the name alike, so both reach
// the same path.
bool readWholeText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when it fails, which as a size_t would ask resize for an enormous text.
    if (size < 0) return false;
    text.resize(static_cast<std::size_t>(size));
    return size == 0 || static_cast<bool>(in.read(text.data(), size));
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, Problems& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.add(path, std::string("cannot be opened: ") + std::strerror(errno));
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    // An empty file skips the read and counts as success with no bytes.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        problems.add(path, "cannot be read");
        return false;
    }
    return true;
}

namespace {

std::string versionText(int version) {
    return std::to_string(versionMajor(version)) + "." + std::to_string(versionMinor(version));
}

}  // namespace

namespace {

// A file's bytes mapped into memory for as long as the object lives.
class MappedFile {
  public:
    // Opens, maps and closes in one go: a mapping stays valid after its descriptor is closed, so
    // only the mapping is left for the destructor to release. MAP_POPULATE has the pages read in
    // at once, since the whole file is about to be decoded.
    explicit MappedFile(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error_ = errno;
            return;
        }
        struct stat facts {};
        if (::fstat(fd, &facts) == 0) {
            size_ = static_cast<std::size_t>(facts.st_size);
            // mmap refuses a length of 0, so an empty file is not mapped; it gives empty bytes and
            // no error, and is left to the decoder to judge.
            if (size_ > 0) {
                void* bytes = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                if (bytes != MAP_FAILED) data_ = static_cast<const unsigned char*>(bytes);
            }
        }
        // errno is taken before close, which could overwrite the reason mmap failed.
        if (size_ > 0 && data_ == nullptr) error_ = errno;
        ::close(fd);
    }
    ~MappedFile() {
        if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
    }
    // A copy would unmap the same bytes a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    int error() const { return error_; }
    // The view is good only while this object lives.
    std::span<const unsigned char> bytes() const { return {data_, data_ == nullptr ? 0 : size_}; }

  private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    int error_ = 0;
};

}  // namespace

std::string leagueFilePath(const std::string& name) {
    return disk::resolveFileName(name);
}

// Fills the global league, not an object of the caller's. With currentOnly an older version is
// refused before decoding starts, so the league keeps what it held. facts may be null and is
// filled only on success.
bool loadSeason(const std::string& name, Problems& problems, bool currentOnly, SeasonFileFacts* facts) {
    const std::string path = leagueFilePath(name);
    MappedFile file(path);
    if (file.error() != 0) {
        problems.add(path, std::string("cannot be opened: ") + std::strerror(file.error()));
        return false;
    }
    std::span<const unsigned char> bytes = file.bytes();
    // The size comes first because first() needs that many bytes to be there. A shorter file falls
    // through to decodeLeague, and so does a newer version, whose refusal is worded below.
    if (bytes.size() >= leagueHeaderBytes && currentOnly) {
        int version = headerVersion(bytes.first<leagueHeaderBytes>());
        if (version < leagueFileVersion) {
            problems.add(path, "is an old version (" + versionText(version) +
                                   "); convert it first with: vividav-league convert " + path);
            return false;
        }
    }
    int version = 0;
    LoadOutcome outcome = decodeLeague(bytes, league, version);
    switch (outcome.status) {
        case LoadStatus::loaded:
            break;
        case LoadStatus::noHeader:
            problems.add(path, "is no league file: shorter than its 32-byte header");
            return false;
        case LoadStatus::newerVersion:
            problems.add(path, "is of version " + versionText(version) +
                                   ", newer than 1.4, which this program writes");
            return false;
        case LoadStatus::shortMatchdays:
            problems.add(path,
                         "ends inside its matchday records (" + std::to_string(bytes.size()) + " bytes)");
            return false;
        case LoadStatus::playerReadError:
        case LoadStatus::squadTooLarge:
            problems.add(path, "holds more players than fit in memory");
            return false;
    }
    if (facts != nullptr) {
        facts->version = version;
        facts->size = bytes.size();
        // Keeps the header without its first two bytes, 30 of the 32, in the length saveSeason
        // asks for when it puts a signature back.
        facts->signature.assign(reinterpret_cast<const char*>(bytes.data()) + 2, leagueHeaderBytes - 2);
    }
    return true;
}

bool writeFileSafely(const std::string& path, std::span<const std::span<const unsigned char>> pieces,
                     std::string& error) {
    // Only a plain file is replaced (a link is followed to it); a folder, a pipe or a device of that
    // name is refused before anything is written.
    struct stat old {};
    // A path that does not exist makes stat fail and passes, so a new file can be created.
    if (::stat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) {
        error = "is not a plain file; nothing was written";
        return false;
    }
    // The vectors point into the caller's memory, which must stay alive and unchanged until
    // replaceFile returns.
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (std::span<const unsigned char> piece : pieces)
        vectors.push_back({const_cast<unsigned char*>(piece.data()), piece.size()});  // writev reads only
    int errorNumber = 0;
    if (fileio::replaceFile(path, std::move(vectors), errorNumber)) return true;
    error = std::string("cannot be written: ") + std::strerror(errorNumber);
    return false;
}

// The length is given, so a zero byte inside the data does not end it.
bool writeFileSafely(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    return writeFileSafely(path, std::string_view(static_cast<const char*>(bytes), size), error);
}

bool writeFileSafely(const std::string& path, std::string_view text, std::string& error) {
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()),
                                               text.size());
    return writeFileSafely(path, std::span(&bytes, 1), error);
}

// The header is always that of the current version, whatever was loaded. A signature replaces all
// but its first two bytes, and one of any other length than 30 is ignored.
bool saveSeason(const std::string& name, Problems& problems, const std::string* signature) {
    const std::string path = leagueFilePath(name);
    std::array<unsigned char, leagueHeaderBytes> header = currentLeagueHeader();
    if (signature != nullptr && signature->size() == leagueHeaderBytes - 2)
        std::memcpy(header.data() + 2, signature->data(), signature->size());
    // The records are written from the league itself, without a copy of a large squad.
    std::vector<std::span<const unsigned char>> pieces{header};
    // The header is already the first piece and the records follow in the order given. All are
    // views, into the local header and the league, so neither may change before the write is done.
    for (std::span<const unsigned char> piece : leagueRecordPieces(league)) pieces.push_back(piece);
    std::string error;
    if (!writeFileSafely(path, pieces, error)) {
        problems.add(path, error);
        return false;
    }
    return true;
}
