// A squad in lent pages: it keeps their bytes, value-initialises every record it makes afterwards,
// moves to ordinary memory when it grows beyond them, and unmaps them when it lets them go.
#include "league/model/squad_storage.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "league/model/league.h"
#include "support/league_bytes.h"

namespace {

constexpr std::size_t lentRecords = 30;
constexpr std::size_t recordOffset = 100;  // record 0 stands inside the first page, as in a file

std::size_t pageSize() {
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Anonymous private pages holding patterned records from recordOffset on, as a file mapping would.
struct LentPages {
    LentPages() {
        bytes =
            (recordOffset + lentRecords * sizeof(PlayerRecord) + pageSize() - 1) / pageSize() * pageSize();
        base = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        for (std::size_t p = 0; p < lentRecords; ++p) {
            const Bytes record = patternBytes(sizeof(PlayerRecord), static_cast<int>(p) + 1);
            std::memcpy(first() + p, record.data(), record.size());
        }
    }
    PlayerRecord* first() const {
        return reinterpret_cast<PlayerRecord*>(static_cast<unsigned char*>(base) + recordOffset);
    }
    bool mapped() const {
        unsigned char resident = 0;
        return ::mincore(base, pageSize(), &resident) == 0;
    }
    void* base = nullptr;
    std::size_t bytes = 0;
};

Squad adopted(const LentPages& pages) {
    Squad squad(1);
    EXPECT_TRUE(adoptPages(squad, {pages.base, pages.bytes}, pages.first(), lentRecords));
    return squad;
}

TEST(SquadStorage, AnAdoptedSquadIsThePagesThemselvesWithTheirBytes) {
    LentPages pages;
    {
        Squad squad = adopted(pages);
        EXPECT_EQ(squad.data(), pages.first());
        EXPECT_TRUE(inLentPages(squad));
        ASSERT_EQ(squad.size(), lentRecords);
        for (std::size_t p = 0; p < lentRecords; ++p)
            EXPECT_EQ(bytesOf(squad[p]), patternBytes(sizeof(PlayerRecord), static_cast<int>(p) + 1)) << p;
        // A copy is ordinary memory of its own.
        const Squad copy = squad;
        EXPECT_FALSE(inLentPages(copy));
        EXPECT_EQ(bytesOf(copy[7]), bytesOf(squad[7]));
    }
    EXPECT_FALSE(pages.mapped());
}

// Records made again inside the pages, after a shrink, are zeroed like any new record: the file's
// bytes are kept only by the adoption itself.
TEST(SquadStorage, RecordsMadeAfterTheAdoptionAreZeroed) {
    LentPages pages;
    Squad squad = adopted(pages);
    squad.resize(10);
    squad.resize(20);
    EXPECT_EQ(squad.data(), pages.first());
    for (std::size_t p = 10; p < 20; ++p) EXPECT_EQ(bytesOf(squad[p]), bytesOf(PlayerRecord{})) << p;
    squad.emplace_back();
    EXPECT_EQ(bytesOf(squad.back()), bytesOf(PlayerRecord{}));
    EXPECT_EQ(bytesOf(squad[9]), patternBytes(sizeof(PlayerRecord), 10));
}

TEST(SquadStorage, GrowingBeyondThePagesMovesToOrdinaryMemoryAndUnmapsThem) {
    LentPages pages;
    Squad squad = adopted(pages);
    PlayerRecord added{};
    added.role = 'A';
    squad.push_back(added);
    EXPECT_FALSE(inLentPages(squad));
    EXPECT_FALSE(pages.mapped());
    ASSERT_EQ(squad.size(), lentRecords + 1);
    for (std::size_t p = 0; p < lentRecords; ++p)
        EXPECT_EQ(bytesOf(squad[p]), patternBytes(sizeof(PlayerRecord), static_cast<int>(p) + 1)) << p;
    EXPECT_EQ(squad.back().role, 'A');
}

TEST(SquadStorage, AnOrdinarySquadZeroesWhatItMakes) {
    Squad squad(40);
    EXPECT_FALSE(inLentPages(squad));
    std::memset(static_cast<void*>(squad.data()), 0xAB, squad.size() * sizeof(PlayerRecord));
    squad.resize(3);
    squad.resize(40);
    for (std::size_t p = 3; p < 40; ++p) EXPECT_EQ(bytesOf(squad[p]), bytesOf(PlayerRecord{})) << p;
}

}  // namespace
