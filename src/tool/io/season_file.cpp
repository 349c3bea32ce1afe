// Loading a league file through a mapping of its bytes, and saving one by the safe write.
#include "tool/io/season_file.h"

#include <array>
#include <cstring>

#include "disk/files.h"
#include "disk/whole_files.h"
#include "league/format/league_file.h"
#include "league/model/league.h"
#include "text/translate.h"

namespace {

std::string versionText(int version) {
    return std::to_string(versionMajor(version)) + "." + std::to_string(versionMinor(version));
}

// The league file's private pages as a byte source that lends its player records: the squad takes the
// file's pages over and copies only those it writes.
class LendingSource : public MemorySource {
  public:
    explicit LendingSource(disk::MappedFile& file) : MemorySource(file.bytes()), file_(file) {}
    bool lendRecords(std::uint64_t offset, std::size_t count, Squad& squad) override {
        const std::span<unsigned char> pages = file_.pages();
        if (offset > pages.size() || count > (pages.size() - offset) / sizeof(PlayerRecord)) return false;
        auto* first = reinterpret_cast<PlayerRecord*>(pages.data() + offset);
        if (!adoptPages(squad, {pages.data(), pages.size()}, first, count)) return false;
        file_.release();
        return true;
    }

  private:
    disk::MappedFile& file_;
};

}  // namespace

std::string leagueFilePath(const std::string& name) {
    return disk::resolveFileName(name);
}

bool loadSeason(const std::string& name, Problems& problems, bool currentOnly, SeasonFileFacts* facts) {
    const std::string path = leagueFilePath(name);
    // The tail completes a last player record that the file ends inside.
    disk::MappedFile file(path, disk::MappedFile::Access::copyOnWrite, sizeof(PlayerRecord));
    if (file.error() != 0) {
        problems.add(path, file.problem());
        return false;
    }
    std::span<const unsigned char> bytes = file.bytes();
    if (bytes.size() >= leagueHeaderBytes && currentOnly) {
        int version = headerVersion(bytes.first<leagueHeaderBytes>());
        if (version < leagueFileVersion) {
            problems.add(path,
                         tr("is an old version ({1}); convert it first with: vividav-league convert {2}",
                            versionText(version), path));
            return false;
        }
    }
    int version = 0;
    LendingSource source(file);
    LoadOutcome outcome = readLeagueHeader(source, version);
    if (outcome.status == LoadStatus::loaded) outcome = readLeagueBody(source, version, league);
    switch (outcome.status) {
        case LoadStatus::loaded:
            break;
        case LoadStatus::noHeader:
            problems.add(path, tr("is no league file: shorter than its 32-byte header"));
            return false;
        case LoadStatus::newerVersion:
            problems.add(path, tr("is of version {1}, newer than 1.4, which this program writes",
                                  versionText(version)));
            return false;
        case LoadStatus::shortMatchdays:
            problems.add(path, tr("ends inside its matchday records ({1} bytes)", bytes.size()));
            return false;
        case LoadStatus::playerReadError:
        case LoadStatus::squadTooLarge:
            problems.add(path, tr("holds more players than fit in memory"));
            return false;
    }
    if (facts != nullptr) {
        facts->version = version;
        facts->size = bytes.size();
        facts->signature.assign(reinterpret_cast<const char*>(bytes.data()) + 2, leagueHeaderBytes - 2);
    }
    return true;
}

bool saveSeason(const std::string& name, Problems& problems, const std::string* signature) {
    const std::string path = leagueFilePath(name);
    std::array<unsigned char, leagueHeaderBytes> header = currentLeagueHeader();
    if (signature != nullptr && signature->size() == leagueHeaderBytes - 2)
        std::memcpy(header.data() + 2, signature->data(), signature->size());
    // The records are written from the league itself, without a copy of a large squad.
    std::vector<std::span<const unsigned char>> pieces{header};
    for (std::span<const unsigned char> piece : leagueRecordPieces(league)) pieces.push_back(piece);
    std::string error;
    if (!disk::writeFileSafely(path, pieces, error)) {
        problems.add(path, error);
        return false;
    }
    return true;
}
