// File names matched without regard to case, and the existence test.
#include "disk/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vividav-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::string at(const std::string& relative) const { return root + "/" + relative; }
    void makeFile(const std::string& relative) const { std::ofstream(at(relative)) << "x"; }

    std::string root;
};

TEST_F(FilesTest, ExactNameWinsOverOtherCases) {
    makeFile("Files.dat");
    makeFile("FILES.DAT");
    EXPECT_EQ(disk::resolveFileName(at("Files.dat")), at("Files.dat"));
    EXPECT_EQ(disk::resolveFileName(at("FILES.DAT")), at("FILES.DAT"));
}

TEST_F(FilesTest, NameDifferingOnlyInCaseIsFound) {
    makeFile("Serie2025.QDL");
    EXPECT_EQ(disk::resolveFileName(at("serie2025.qdl")), at("Serie2025.QDL"));
    EXPECT_EQ(disk::resolveFileName(at("SERIE2025.QDL")), at("Serie2025.QDL"));
    EXPECT_TRUE(fileExists(at("sErIe2025.qdl")));
}

TEST_F(FilesTest, SeveralCandidatesGiveTheFirstInByteOrder) {
    makeFile("quadri.hlp");
    makeFile("Quadri.Hlp");
    EXPECT_EQ(disk::resolveFileName(at("QUADRI.HLP")), at("Quadri.Hlp"));
}

TEST_F(FilesTest, FoldersOnTheWayAreMatchedToo) {
    fs::create_directory(at("Stagione"));
    makeFile("Stagione/Lega.qdl");
    EXPECT_EQ(disk::resolveFileName(at("STAGIONE/LEGA.QDL")), at("Stagione/Lega.qdl"));
    EXPECT_EQ(disk::resolveFileName(at("stagione/nuova.qdl")), at("Stagione/nuova.qdl"));
    EXPECT_TRUE(fileExists(at("stagione/./lega.QDL")));
}

TEST_F(FilesTest, MissingNameIsKeptForCreating) {
    EXPECT_EQ(disk::resolveFileName(at("Nuova.QDL")), at("Nuova.QDL"));
    EXPECT_EQ(disk::resolveFileName(at("nessuna/Nuova.QDL")), at("nessuna/Nuova.QDL"));
    EXPECT_EQ(disk::resolveFileName(""), "");
    EXPECT_FALSE(fileExists(at("Nuova.QDL")));
    EXPECT_FALSE(fileExists(""));
}

TEST_F(FilesTest, FoldersPipesAndUnreadableFilesAreNotFiles) {
    fs::create_directory(at("cartella"));
    EXPECT_FALSE(fileExists(at("cartella")));
    EXPECT_FALSE(fileExists(at("CARTELLA")));
    ASSERT_EQ(::mkfifo(at("tubo").c_str(), 0600), 0);
    EXPECT_TRUE(fileExists(at("tubo")));  // opened without waiting for a writer
    makeFile("chiuso.qdl");
    fs::permissions(at("chiuso.qdl"), fs::perms::none);
    if (::geteuid() != 0) {
        EXPECT_FALSE(fileExists(at("chiuso.qdl")));
    }
}

TEST_F(FilesTest, RelativeNamesAreTakenInTheCurrentFolder) {
    makeFile("pLPT2.PRN");
    fs::path previous = fs::current_path();
    fs::current_path(root);
    EXPECT_EQ(disk::resolveFileName("plpt2.prn"), "pLPT2.PRN");
    EXPECT_EQ(disk::resolveFileName("./PLPT2.prn"), "./pLPT2.PRN");
    EXPECT_TRUE(fileExists("PLPT2.PRN"));
    EXPECT_FALSE(fileExists("Files.dat"));
    fs::current_path(previous);
}

}  // namespace
