// The JSON of a season is lossless: export then import gives back the league file byte for byte,
// whatever its bytes hold; and its layout is the one the README shows.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/league_bytes.h"
#include "tool/tool_fixture.h"

namespace tool {
namespace {

void expectRoundTrip(const std::string& file) {
    writeFile("IN.QDL", file);
    RunResult exported = runTool({"export", "IN.QDL", "--format", "json", "--out", "out"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    RunResult imported = runTool({"import", "out/season.json", "OUT.QDL", "--force"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    std::string back = readFile("OUT.QDL");
    ASSERT_EQ(back.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(back[i], file[i]) << "first difference at byte " << i;
}

TEST_F(ToolTest, RandomLeaguesComeBackByteForByte) {
    // Random bytes everywhere after the version: NULs inside and at the end of texts, blanks, control
    // codes, reserved bytes, mark bytes above 127, the signature.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        expectRoundTrip(season::randomLeagueFile(seed, seed * 3 % 17));
    }
}

TEST_F(ToolTest, PlainLeaguesComeBackByteForByte) {
    expectRoundTrip(smallSeason());
    expectRoundTrip(season::leagueFile({}));
    Bytes patterned = leagueFileBytes(260, 7);
    expectRoundTrip(std::string(patterned.begin(), patterned.end()));
}

TEST_F(ToolTest, JsonNamesEveryFieldAsTheReadmeShows) {
    std::string file = smallSeason();
    season::put(file, season::matchdayAt(1) + season::opponent, "Citt\x8D", 19);  // 141 is ì in code page 437
    file[season::matchdayAt(1) + season::venue] = 'C';
    season::put(file, season::matchdayAt(1) + season::pointsFor, "725", 3);
    season::setSlot(file, 1, 1, "Rossi");
    file[season::matchdayAt(1) + 20] = 7;  // a reserved byte
    writeFile(leagueName, file);
    ASSERT_EQ(runTool({"export", leagueName, "--format", "json"}).exitCode, 0);
    auto json = nlohmann::json::parse(readFile("season.json"));
    EXPECT_EQ(json["version"], 260);
    EXPECT_EQ(json["signature"], "Tavu software QUADRIVELLO 1.1b");
    ASSERT_EQ(json["matchdays"].size(), 40u);
    const auto& first = json["matchdays"][0];
    EXPECT_EQ(first["matchday"], 1);
    EXPECT_EQ(first["opponent"], "Citt\u00ec");
    EXPECT_EQ(first["venue"], "C");
    EXPECT_EQ(first["pointsFor"], "725");
    EXPECT_TRUE(first["pointsAgainst"].is_null()) << "a field of NULs only is null";
    EXPECT_EQ(first["starters"][0], "Rossi");
    EXPECT_EQ(first["starters"].size(), 11u);
    EXPECT_EQ(first["bench"].size(), 7u);
    EXPECT_EQ(first["reserved20"], "0700");
    EXPECT_FALSE(first.contains("reserved425")) << "reserved bytes of 0 are left out";
    const auto& rossi = json["squad"][0];
    EXPECT_EQ(rossi["name"], "Rossi");
    EXPECT_EQ(rossi["number"], " 1");
    EXPECT_EQ(rossi["role"], "P");
    EXPECT_EQ(rossi["quotaFlag"], "");
    EXPECT_EQ(rossi["marks"],
              nlohmann::json::parse(R"([{"matchday":1,"mark":65,"fielded":true,"bonus":0,"penalty":10}])"));
    EXPECT_EQ(json["squad"][4]["quotaFlag"], "S");
    EXPECT_EQ(json["squad"].size(), 13u);
}

TEST_F(ToolTest, AnEditedJsonIsStoredInTheRecordLayout) {
    ASSERT_EQ(runTool({"export", leagueName, "--format", "json"}).exitCode, 0);
    auto json = nlohmann::json::parse(readFile("season.json"));
    json["squad"][1]["name"] = "Bianchi Jr";
    json["squad"][1]["marks"] = nlohmann::json::parse(R"([{"matchday":2,"mark":70,"bonus":30}])");
    writeFile("season.json", json.dump());
    ASSERT_EQ(runTool({"import", "season.json", "EDITED.QDL"}).exitCode, 0);
    std::string edited = readFile("EDITED.QDL");
    std::size_t bianchi = season::playerAt(2);
    EXPECT_EQ(edited.substr(bianchi + season::name, 19), "Bianchi Jr         ");
    EXPECT_EQ(edited.substr(bianchi + season::markAt(2), 3), std::string("\x46\x1E\x00", 3));
    EXPECT_EQ(edited.substr(bianchi + season::markAt(1), 3), std::string(3, '\0'));
}

// Import reads the JSON as export writes it in one pass, and any other spelling through the full
// reader: every spelling of the same season gives the same file, and what the full reader refuses
// stays refused (the one-pass reader must never take it).
TEST_F(ToolTest, EverySpellingOfTheSameSeasonGivesTheSameFile) {
    writeFile("IN.QDL", season::randomLeagueFile(5, 9));
    ASSERT_EQ(runTool({"export", "IN.QDL", "--format", "json", "--out", "out"}).exitCode, 0);
    const std::string exported = readFile("out/season.json");
    const std::string original = readFile("IN.QDL");
    const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(exported);
    auto reversed = [](const nlohmann::ordered_json& json, auto& self) -> nlohmann::ordered_json {
        if (json.is_array()) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& item : json) list.push_back(self(item, self));
            return list;
        }
        if (!json.is_object()) return json;
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (auto item = json.rbegin(); item != json.rend(); ++item)
            object[item.key()] = self(item.value(), self);
        return object;
    };
    std::string escapedKeys = exported;
    for (std::size_t at = 0; (at = escapedKeys.find("\"name\":", at)) != std::string::npos; at += 8)
        escapedKeys.replace(at, 6, "\"na\\u006de\"");
    std::string floatVersion = exported;
    floatVersion.replace(floatVersion.find("260"), 3, "2.6e2");
    const struct {
        const char* what;
        std::string text;
    } spellings[] = {
        {"as exported", exported},
        {"on one line", tree.dump()},
        {"indented", tree.dump(2)},
        {"every object's keys in reverse", reversed(tree, reversed).dump()},
        {"keys with escapes", escapedKeys},
        {"the version as 2.6e2", floatVersion},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.what);
        writeFile("season.json", spelling.text);
        RunResult imported = runTool({"import", "season.json", "OUT.QDL", "--force"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_TRUE(readFile("OUT.QDL") == original);
    }
    const struct {
        const char* what;
        std::string text;
        std::string problem;
    } refused[] = {
        {"something after the season", exported + "[]", "season.json: is not JSON: "},
        {"a key twice", std::string(exported).insert(1, "\"squad\": [],"), "squad: is given twice"},
        {"a mark of 128", std::string(exported).insert(exported.find("\"mark\":") + 7, "128, \"x\":"),
         "season.json: squad["},
    };
    for (const auto& bad : refused) {
        SCOPED_TRACE(bad.what);
        writeFile("season.json", bad.text);
        RunResult imported = runTool({"import", "season.json", "BAD.QDL", "--force"});
        EXPECT_EQ(imported.exitCode, 1);
        EXPECT_THAT(imported.err, testing::HasSubstr(bad.problem));
    }
}

// A season of many pieces: it comes back byte for byte, and a fault in its last player, read after
// all the others, is told as the whole reader tells it.
TEST_F(ToolTest, ASeasonOfManyPiecesComesBackAndItsLastFaultIsTold) {
    const std::string file = season::randomLeagueFile(7, 700);
    expectRoundTrip(file);
    std::string text = readFile("out/season.json");
    ASSERT_GT(text.size(), std::size_t{2} << 20);
    const std::size_t last = text.rfind("\n{\"name\":") + 1;
    text.insert(last + 1, R"("role":"P",)");
    text.insert(text.find(",\"role\":", last + 12), R"(,"role":"D")");
    writeFile("bad.json", text);
    RunResult imported = runTool({"import", "bad.json", "BAD.QDL"});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_EQ(imported.err, "bad.json: squad[699].role: is given twice; each key may be given once\n");
    EXPECT_FALSE(std::filesystem::exists("BAD.QDL"));
}

// Standard input is read whole, as ever.
TEST_F(ToolTest, ASeasonComesFromStandardInput) {
    ASSERT_EQ(runTool({"export", leagueName, "--format", "json", "--out", "out"}).exitCode, 0);
    const std::string command =
        std::string(VIVIDAV_LEAGUE) + " import - FROM.QDL <out/season.json >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile("FROM.QDL"), league());
}

}  // namespace
}  // namespace tool
