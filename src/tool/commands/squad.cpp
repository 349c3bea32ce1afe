// `squad`: `squad list` shows the squad, and `squad add`, `edit` and `remove` make transfers.
#include <cstdio>
#include <iostream>
#include <memory>

#include "league/model/league.h"
#include "league/model/player_records.h"
#include "league/model/record_text.h"
#include "league/model/squad_index.h"
#include "league/scoring/marks.h"
#include "league/scoring/results.h"
#include "text/cp437.h"
#include "text/text_case.h"
#include "text/translate.h"
#include "tool/commands/subcommands.h"
#include "tool/io/closest_text.h"
#include "tool/io/season_csv.h"
#include "tool/io/season_file.h"
#include "tool/io/season_lock.h"
#include "tool/io/utf8_text.h"
#include "tool/io/values.h"

namespace {

// squad list: number, name, role, capped, presences and average as the main screen's squad pane
// counts them (complete averages).
int runList(const std::string& file) {
    Problems problems;
    if (!loadSeason(file, problems, false)) return problems.report(std::cerr);
    // Translators: the columns of squad list; each heading keeps its width (the numbers are right-aligned
    // under Presences and Average).
    std::string out = tr("N°  Name                 Role  Capped  Presences  Average") + "\n";
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        SquadAverage average = squadListAverage(i);
        char averageText[16] = "    -";
        if (average.count > 0)
            std::snprintf(averageText, sizeof averageText, "%7s",
                          shownDecimal(average.average / 10.0, 2).c_str());
        std::string padded = shownPadded(std::string_view(player.name, sizeof player.name), nameWidth + 1);
        // Padded by characters, not bytes: the Italian yes is "sì".
        std::string capped = isCapped(player) ? tr("yes") : tr("no");
        capped += std::string(6 - std::min<std::size_t>(6, utf8Length(capped)), ' ');
        char line[160];
        std::snprintf(line, sizeof line, "%-2s  %s %c     %s  %9d  %s", playerNumber(player).c_str(),
                      padded.c_str(), player.role >= ' ' ? player.role : ' ', capped.c_str(), average.count,
                      averageText);
        out += line;
        if (int last = soldAfter(player); last >= 0) out += "  " + tr("sold after matchday {1}", last);
        out += "\n";
    }
    std::cout << out;
    return exitDone;
}

struct PlayerOptions {
    double wait = defaultLockWait;  // seconds for the league file's lock
    std::string file;
    std::string player;  // edit, remove: the player by name or number
    std::string name;
    std::string number;
    std::string role;
    std::string capped;  // yes/no; --capped alone is yes
    bool force = false;
    bool strict = false;
    std::string sold;          // edit: yes/no
    std::optional<int> after;  // sell: the last matchday he was available
};

void printNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) std::cout << note << "\n";
}

// The player that a typed name or number (UTF-8) stands for, or 0 with a problem.
int chosenPlayer(const std::string& text, Problems& problems) {
    std::string bytes;
    std::string error;
    if (!cp437FromUtf8(text, bytes, error)) {
        problems.add(tr("player '{1}'", text), error);
        return 0;
    }
    int player = SquadIndex().find(bytes, error);
    if (player == 0) problems.add("", error);
    return player;
}

// Checks a new name against the squad (other than player except).
void checkUnique(const std::optional<std::string>& name, int except, Problems& problems) {
    if (!name) return;
    if (playerWithName(*name, except) != 0) {
        problems.add("", tr("a player named '{1}' is in the squad already", cp437::toUtf8Text(*name)));
        return;
    }
    if (int other = SquadIndex().tooAlikeWith(*name, except))
        problems.add("", tooAlikeText(makePlayer(*name, "", ' ', false), 0, other));
}

std::optional<std::string> checkedName(const std::string& text, bool strict, std::vector<std::string>& notes,
                                       Problems& problems) {
    std::string error;
    auto name = readNameText(trimmed(text), nameWidth, trLater("name"), strict, notes, error);
    if (name && name->empty()) {
        name.reset();
        error = tr("the name is empty");
    }
    if (!name) problems.add("", error);
    return name;
}

// Checks a list number against the squad (other than player except): one in use only with force.
void checkNumber(const std::optional<std::string>& number, int except, bool force, Problems& problems) {
    if (!number || force) return;
    const std::string key = textcase::inCapitals(trimmed(*number));
    for (int i = 1; i <= squadSize(); ++i) {
        const PlayerRecord& player = league.squad[static_cast<std::size_t>(i)];
        if (i == except || textcase::inCapitals(playerNumber(player)) != key) continue;
        problems.add("", tr("list number {1} is {2}'s already; give --force to share it (the player is then "
                            "named by his name)",
                            std::string(trimmed(*number)),
                            shownText(std::string_view(player.name, sizeof player.name))));
        return;
    }
}

// --capped: yes or no, nothing when it was not given.
std::optional<bool> cappedValue(const std::string& text, bool given, Problems& problems) {
    if (!given) return std::nullopt;
    std::string error;
    auto capped = readFlag(text, error);
    if (!capped) problems.add("", tr("capped {1}", error));
    return capped;
}

template <typename T>
std::optional<T> checked(std::optional<T> value, const std::string& error, Problems& problems) {
    if (!value) problems.add("", error);
    return value;
}

int runAdd(const PlayerOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    std::string error;
    std::vector<std::string> notes;
    auto name = checkedName(options.name, options.strict, notes, problems);
    auto number = checked(readListNumber(options.number, error), error, problems);
    auto role = checked(readRole(options.role, error), error, problems);
    auto capped = cappedValue(options.capped, !options.capped.empty(), problems);
    checkUnique(name, 0, problems);
    checkNumber(number, 0, options.force, problems);
    if (problems.any()) return problems.report(std::cerr);
    league.squad.push_back(makePlayer(*name, *number, *role, capped.value_or(false)));
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("added player {1}: {2}", squadSize(), shownText(std::string_view(*name))) << "\n";
    printNotes(notes);
    return exitDone;
}

// The matchdays on which a player has a mark entry, and those whose lineup names him.
struct PlayerPast {
    std::vector<int> marked;
    std::vector<int> lineups;
    int slots = 0;
};

PlayerPast pastOf(int index) {
    PlayerPast past;
    const PlayerRecord& player = league.squad[static_cast<std::size_t>(index)];
    for (int day = 1; day <= matchdayCount; ++day) {
        const MarkEntry& entry = player.marks[day - 1];
        if (entry.markByte != 0 || entry.bonus != 0 || entry.penalty != 0) past.marked.push_back(day);
        int slots = 0;
        for (int slot = 1; slot < lineupSlots; ++slot)
            if (sameRecordName(std::string_view(league.matchdays[static_cast<std::size_t>(day)].lineup[slot],
                                                lineupSlotWidth),
                               std::string_view(player.name, sizeof player.name)))
                ++slots;
        if (slots > 0) past.lineups.push_back(day);
        past.slots += slots;
    }
    return past;
}

std::string dayList(const std::vector<int>& days) {
    std::string list;
    for (int day : days) list += (list.empty() ? "" : ", ") + std::to_string(day);
    return list;
}

// What removing the player changes: his marks go, and the lineups that name him name nobody.
std::string removalText(const PlayerPast& past) {
    std::string text;
    if (!past.marked.empty())
        text =
            trn("his marks of {1} matchday ({2}) go with him", "his marks of {1} matchdays ({2}) go with him",
                static_cast<long>(past.marked.size()), past.marked.size(), dayList(past.marked));
    if (!past.lineups.empty())
        text += (text.empty() ? "" : "; ") +
                tr("the lineups of matchdays {1} keep his name, which then names no squad player",
                   dayList(past.lineups));
    return text;
}

int lastPlayedMatchday() {
    int last = 0;
    for (int day = 1; day <= matchdayCount; ++day)
        if (isPlayed(day)) last = day;
    return last;
}

// Sells player index after matchday last, refused while a later lineup names him.
void sell(int index, int last, Problems& problems) {
    const PlayerPast past = pastOf(index);
    std::vector<int> later;
    for (int day : past.lineups)
        if (day > last) later.push_back(day);
    if (!later.empty()) {
        problems.add("", tr("he is in the lineups of matchdays {1}, after matchday {2}: take him out of them "
                            "first, or give --after",
                            dayList(later), last));
        return;
    }
    setSoldAfter(league.squad[static_cast<std::size_t>(index)], last);
}

// Renames the lineup slots of matchdays 1 to 40 that name oldName.
int renameInLineups(const std::string& oldName, const std::string& newName) {
    int renamed = 0;
    for (int day = 1; day <= lastMatchday; ++day) {
        for (int slot = 1; slot < lineupSlots; ++slot) {
            char(&text)[lineupSlotWidth] = league.matchdays[static_cast<std::size_t>(day)].lineup[slot];
            if (!sameRecordName(std::string_view(text, lineupSlotWidth), oldName)) continue;
            setFieldText(text, newName);
            ++renamed;
        }
    }
    return renamed;
}

int runEdit(const PlayerOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    int index = chosenPlayer(options.player, problems);
    std::string error;
    std::optional<std::string> name;
    std::optional<std::string> number;
    std::optional<char> role;
    std::optional<bool> capped;
    std::vector<std::string> notes;
    if (!options.name.empty()) name = checkedName(options.name, options.strict, notes, problems);
    if (!options.number.empty()) number = checked(readListNumber(options.number, error), error, problems);
    if (!options.role.empty()) role = checked(readRole(options.role, error), error, problems);
    capped = cappedValue(options.capped, !options.capped.empty(), problems);
    std::optional<bool> sold;
    if (!options.sold.empty()) sold = checked(readFlag(options.sold, error), "sold " + error, problems);
    if (index != 0 && sold && *sold) sell(index, lastPlayedMatchday(), problems);
    if (index != 0) checkUnique(name, index, problems);
    if (index != 0) checkNumber(number, index, options.force, problems);
    if (problems.any()) return problems.report(std::cerr);
    PlayerRecord& player = league.squad[static_cast<std::size_t>(index)];
    int renamed = 0;
    if (name) {
        renamed = renameInLineups(playerName(player), *name);
        setFieldText(player.name, *name);
    }
    if (number) setFieldText(player.number, *number);
    if (role) player.role = *role;
    if (capped) player.quotaFlag = *capped ? 'S' : ' ';
    if (sold && !*sold) setSoldAfter(player, -1);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("changed player {1}", index);
    if (renamed > 0)
        std::cout << "; "
                  << trn("{1} lineup slot renamed with him", "{1} lineup slots renamed with him", renamed);
    std::cout << "\n";
    printNotes(notes);
    return exitDone;
}

int runRemove(const PlayerOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    int index = chosenPlayer(options.player, problems);
    const std::string changes = index != 0 ? removalText(pastOf(index)) : "";
    if (!changes.empty() && !options.force)
        problems.add("",
                     tr("removing '{1}' would lose his past: {2}. A transfer keeps it: `squad sell` keeps "
                        "him out of later lineups; give --force to remove him all the same",
                        options.player, changes));
    if (problems.any()) return problems.report(std::cerr);
    std::string name =
        shownText(std::string_view(league.squad[static_cast<std::size_t>(index)].name, nameWidth));
    league.squad.erase(league.squad.begin() + index);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("removed player {1}: {2}", index, name) << "\n";
    if (!changes.empty()) std::cout << changes << "\n";
    return exitDone;
}

int runSell(const PlayerOptions& options) {
    Problems problems;
    disk::FileLock lock;  // from the read to the rename
    if (!lockSeason(options.file, options.wait, lock, problems)) return problems.report(std::cerr);
    if (!loadSeason(options.file, problems, true)) return problems.report(std::cerr);
    std::string error;
    if (options.after && (*options.after < 0 || *options.after > lastMatchday))
        problems.add("", tr("--after {1} is outside 0 to 40", *options.after));
    int index = chosenPlayer(options.player, problems);
    if (problems.any()) return problems.report(std::cerr);
    const int last = options.after.value_or(lastPlayedMatchday());
    sell(index, last, problems);
    if (problems.any()) return problems.report(std::cerr);
    if (!saveSeason(options.file, problems)) return problems.report(std::cerr);
    std::cout << tr("sold player {1}, {2}, after matchday {3}: his marks and past lineups stay", index,
                    playerName(league.squad[static_cast<std::size_t>(index)]), last)
              << "\n";
    return exitDone;
}

// --capped, --capped yes or --capped no, alike in add and edit.
void addCappedOption(CLI::App& command, std::string& capped) {
    command
        .add_option("--capped", capped,
                    tr("yes: he is of the capped category (fuori quota, such as a non-EU player: an "
                       "ideal lineup takes at most three of them); no: he is not; alone it means yes"))
        ->expected(0, 1)
        ->default_str("yes");
}

}  // namespace

void declareSquad(CLI::App& command, int& exitCode) {
    command.require_subcommand(1);
    auto listFile = std::make_shared<std::string>();
    CLI::App* list = command.add_subcommand(
        "list", tr("the squad as a table: number, name, role, capped, presences, average"));
    list->add_option("FILE", *listFile, tr("the league file"))->required();
    list->callback([listFile, &exitCode] { exitCode = runList(*listFile); });

    auto add = std::make_shared<PlayerOptions>();
    CLI::App* addCommand =
        command.add_subcommand("add", tr("add a player to the squad (he starts without marks)"));
    addCommand->add_option("FILE", add->file, tr("the league file"))->required();
    addWaitOption(*addCommand, add->wait);
    addCommand->add_option("--name", add->name, tr("the player's name, at most 19 characters"))->required();
    addCommand->add_option("--number", add->number, tr("his list number, at most 2 characters"))->required();
    addCommand->add_option("--role", add->role, tr("P goalkeeper, D defender, C midfielder, A forward"))
        ->required();
    addStrictOption(*addCommand, add->strict);
    addCappedOption(*addCommand, add->capped);
    addCommand->add_flag("--force", add->force, tr("give him a list number another player has"));
    addCommand->callback([add, &exitCode] { exitCode = runAdd(*add); });

    auto edit = std::make_shared<PlayerOptions>();
    CLI::App* editCommand = command.add_subcommand(
        "edit",
        tr("change a player's name, number, role or capped flag; his marks stay, lineups follow a new name"));
    editCommand->add_option("FILE", edit->file, tr("the league file"))->required();
    addWaitOption(*editCommand, edit->wait);
    editCommand->add_option("PLAYER", edit->player, tr("the player, by name or list number"))->required();
    editCommand->add_option("--name", edit->name, tr("new name, at most 19 characters"));
    editCommand->add_option("--number", edit->number, tr("new list number, at most 2 characters"));
    editCommand->add_option("--role", edit->role, tr("new role: P, D, C or A"));
    addStrictOption(*editCommand, edit->strict);
    addCappedOption(*editCommand, edit->capped);
    editCommand->add_flag("--force", edit->force, tr("give him a list number another player has"));
    editCommand->add_option("--sold", edit->sold,
                            tr("yes: sold after the last matchday played, as squad sell does; no: not sold"));
    editCommand->callback([edit, &exitCode] { exitCode = runEdit(*edit); });

    auto sellOptions = std::make_shared<PlayerOptions>();
    CLI::App* sellCommand = command.add_subcommand(
        "sell", tr("a transfer out: he, his marks and his past lineups stay, later lineups refuse him"));
    sellCommand->add_option("FILE", sellOptions->file, tr("the league file"))->required();
    addWaitOption(*sellCommand, sellOptions->wait);
    sellCommand->add_option("PLAYER", sellOptions->player, tr("the player, by name or list number"))
        ->required();
    sellCommand->add_option(
        "--after", sellOptions->after,
        tr("the last matchday he was the team's, 0 to 40 (the last played unless given)"));
    sellCommand->callback([sellOptions, &exitCode] { exitCode = runSell(*sellOptions); });

    auto remove = std::make_shared<PlayerOptions>();
    CLI::App* removeCommand = command.add_subcommand(
        "remove", tr("remove a player; refused when he has marks or lineup slots, unless "
                     "--force (squad sell keeps them)"));
    removeCommand->add_option("FILE", remove->file, tr("the league file"))->required();
    addWaitOption(*removeCommand, remove->wait);
    removeCommand->add_option("PLAYER", remove->player, tr("the player, by name or list number"))->required();
    removeCommand->add_flag("--force", remove->force, tr("remove him even though his marks and lineups go"));
    removeCommand->callback([remove, &exitCode] { exitCode = runRemove(*remove); });
}
