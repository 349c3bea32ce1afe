// The fixture of the season command's tests: a scratch folder holding a small season built byte by
// byte (thirteen players, two of them of list number 12, Rossi with a mark on matchday 1), and a picture of
// every file in the folder to show that a refused command wrote nothing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/scratch_folder.h"
#include "tool/run_tool.h"
#include "tool/season_bytes.h"

namespace tool {

inline const std::string leagueName = "SEASON.QDL";

inline std::string smallSeason() {
    std::string file = season::leagueFile({{"Rossi", " 1", 'P'},
                                           {"Bianchi", " 2", 'D'},
                                           {"Verdi", " 3", 'D'},
                                           {"Neri", " 4", 'D'},
                                           {"Gialli", " 5", 'D', true},
                                           {"Russo", " 6", 'C'},
                                           {"Ferrari", " 7", 'C'},
                                           {"Esposito", " 8", 'C'},
                                           {"Romano", " 9", 'C'},
                                           {"Colombo", "10", 'A'},
                                           {"Ricci", "11", 'A'},
                                           {"Marino", "12", 'P'},
                                           {"Greco", "12", 'C'}});
    season::setMark(file, 1, 1, 65 + 128, 0, 10);
    return file;
}

// Every file of the folder and its bytes.
inline std::map<std::string, std::string> folderPicture() {
    std::map<std::string, std::string> picture;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        picture[entry.path().filename().string()] = readFile(entry.path());
    return picture;
}

class ToolTest : public ::testing::Test {
  protected:
    void SetUp() override { writeFile(leagueName, smallSeason()); }
    std::string league() const { return readFile(leagueName); }

    ScratchFolder folder_;
};

}  // namespace tool
