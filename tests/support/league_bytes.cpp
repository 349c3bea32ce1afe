// League file bytes built by hand from the disk layouts of every version, and what their records load as.
#include "support/league_bytes.h"

#include <cstring>
#include <string>

void appendLe16(Bytes& bytes, int value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void appendText(Bytes& bytes, std::string_view text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes.push_back(i < text.size() ? text[i] : ' ');
}

void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes patternBytes(std::size_t count, int seed) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>((std::size_t{97} * seed + i * 13) % 255 + 1);
    return bytes;
}

Bytes headerBytes(int version) {
    Bytes bytes;
    appendLe16(bytes, version);
    appendText(bytes, "Tavu software QUADRIVELLO 1.1b", 30);
    return bytes;
}

DiskSizes diskSizesOf(int version) {
    if (version >= 260) return {40, 429, 203};
    if (version == 259) return {30, 429, 147};
    if (version == 258) return {30, 415, 147};
    return {30, 375, 147};
}

namespace {

void put(Bytes& bytes, std::size_t offset, std::string_view text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

}  // namespace

Bytes diskMatchday(int version, int k) {
    Bytes record = patternBytes(diskSizesOf(version).matchdayBytes, version + k);
    if (k != 1) return record;
    put(record, 0, "Sporting Lambrate  ");
    put(record, 19, "c");
    put(record, 22, "715650");
    put(record, 28, "21");
    put(record, 30 + 20 * 1, "Bertolazzi          ");
    put(record, 30 + 20 * 16, "Quaglia             ");
    if (version < 258) {
        put(record, 370, "4 4 2");
    } else {
        put(record, 30 + 20 * 18, "Zanetti             ");
        put(record, 410, "4 4 2");
    }
    if (version >= 259) put(record, 415, "12-09-1993");
    return record;
}

Bytes diskPlayer(int version, int p) {
    Bytes record = patternBytes(diskSizesOf(version).playerBytes, 1000 + version + p);
    put(record, 0, "Giocatore " + std::to_string(p + 100) + "     ");
    put(record, 19, p % 4 == 0 ? "S" : " ");
    put(record, 20, std::to_string(p + 10).substr(0, 2));
    put(record, 22, std::string(1, "PDCA"[p % 4]));
    return record;
}

Bytes leagueFileBytes(int version, int players) {
    Bytes file = headerBytes(version);
    for (int k = 1; k <= diskSizesOf(version).matchdays; ++k) append(file, diskMatchday(version, k));
    for (int p = 1; p <= players; ++p) append(file, diskPlayer(version, p));
    return file;
}

Bytes convertedMatchday(const Bytes& disk, int version) {
    if (version >= 259) return disk;
    Bytes record;
    if (version == 258) {
        record.assign(disk.begin(), disk.begin() + 415);
    } else {
        record.assign(disk.begin(), disk.begin() + 370);                      // up to lineup slot 16
        appendText(record, "", 40);                                           // slots 17 and 18 blank
        record.insert(record.end(), disk.begin() + 370, disk.begin() + 375);  // the formation
    }
    appendText(record, "  -  -    ", 10);
    record.insert(record.end(), 4, 0);
    return record;
}

Bytes convertedPlayer(const Bytes& disk) {
    Bytes record = disk;
    record.resize(203, 0);
    return record;
}
