// The texts of the analyses as text, kept together so that they can be read at one glance: English
// in the sources, in the user's language through the catalogue, converted to code page 437 like
// every line of the analyses.
#pragma once

#include <cstddef>
#include <string>

#include "text/cp437.h"
#include "text/translate.h"
#include "tool/analysis/analysis.h"

namespace analysisText {

// A message in the user's language, as code page 437.
inline std::string said(const std::string& utf8) {
    return cp437::fromUtf8(utf8);
}

inline std::string benchTitle() {
    return said(tr("Points left on the bench (matchdays 1-40; points = mark + bonus - penalty)"));
}
// Translators: the columns of the points left on the bench: at most 5, 19, 7, 10, 10 and 12 characters.
inline std::string matchdayColumn() {
    return said(trc("analysis column", "Day"));
}
inline std::string opponentColumn() {
    return said(trc("analysis column", "Opponent"));
}
inline std::string formationColumn() {
    return said(trc("analysis column", "Form."));
}
inline std::string fieldedColumn() {
    return said(trc("analysis column", "Fielded"));
}
inline std::string bestColumn() {
    return said(trc("analysis column", "Best"));
}
inline std::string differenceColumn() {
    return said(trc("analysis column", "Difference"));
}
inline std::string total() {
    return said(trc("analysis", "Total"));
}
inline std::string unknownFormation() {
    return said(tr("not a standard formation: no comparison"));
}
inline std::string noPlayedMatchday() {
    return said(tr("No matchday played."));
}

inline std::string detailNotPlayed(int matchday) {
    return said(tr("Matchday {1} was not played.", matchday));
}
inline std::string detailTitle(int matchday, const std::string& opponent, const std::string& formation) {
    return said(
        tr("Matchday {1}: {2}, formation {3}", matchday, cp437::toUtf8(opponent), cp437::toUtf8(formation)));
}
inline std::string detailFielded() {
    return said(trc("analysis", "Fielded"));
}
inline std::string detailBest() {
    return said(tr("The best eleven possible"));
}
inline std::string detailLeftOnBench() {
    return said(tr("Left on the bench"));
}

inline std::string opponentsTitle() {
    return said(tr("Results against each opponent (matchdays 1-40)"));
}
inline std::string homeColumns() {
    return said(tr("At home"));
}
inline std::string awayColumns() {
    return said(tr("Away"));
}
// Won, drawn, lost, goals for, goals against: at most 3, 3, 3, 4 and 4 characters.
inline std::string recordColumn(std::size_t column) {
    static const char* const columns[] = {trLater("W"), trLater("D"), trLater("L"), trLater("GF"),
                                          trLater("GA")};
    return said(tr(columns[column]));
}

inline std::string formTitle() {
    return said(tr("Form of the last five matchdays"));
}
inline std::string formLine() {
    return said(tr("Form:")) + " ";
}
inline std::string home() {
    return said(tr("home"));
}
inline std::string away() {
    return said(tr("away"));
}

// "Averages by role (matchdays 1-30; ...)", and what it adds when the player matchdays are not the
// program's.
inline std::string rolesTitle(int last, bool program) {
    return said(
        program ? tr("Averages by role (matchdays 1-{1}; averages in points)", last)
                : tr("Averages by role (matchdays 1-{1}, in the program 1-30; averages in points)", last));
}
// At most 14, 10, 10, 16, 13, 6 and 8 characters.
inline std::string roleColumn(std::size_t column) {
    static const char* const columns[] = {
        trLater("Role"),        trLater("Players"), trLater("Presences"), trLater("Complete avg"),
        trLater("Net average"), trLater("Goals"),   trLater("Against")};
    return said(tr(columns[column]));
}
inline std::string roleName(std::size_t role) {
    static const char* const names[] = {trLater("Goalkeepers"), trLater("Defenders"), trLater("Midfielders"),
                                        trLater("Forwards")};
    return said(tr(names[role]));
}

// Why the fielded eleven and the best one do not compare as they stand (empty when they do).
inline std::string fieldedNote(const analysis::FieldedBreach& breach, const std::string& formation) {
    using Kind = analysis::FieldedBreach::Kind;
    static const char* const roles[] = {trLater("goalkeepers"), trLater("defenders"), trLater("midfielders"),
                                        trLater("forwards")};
    switch (breach.kind) {
        case Kind::tooMany:
            return said(tr("{1} players fielded, the formation has 11", breach.count));
        case Kind::tooManyOfRole:
            return said(tr("{1} {2} fielded, the formation {3} has {4}", breach.count, tr(roles[breach.role]),
                           cp437::toUtf8(formation), breach.places));
        case Kind::tooManyCapped:
            return said(tr("{1} capped players fielded, the best eleven takes at most 3", breach.count));
        case Kind::negativePoints:
            return said(tr("the best eleven fills every place, with negative points too"));
        case Kind::none:
            break;
    }
    return {};
}

// The letter of a won, drawn or lost match (Italian league tables write V, N, P).
inline char resultLetter(int result) {
    static const char* const letters[] = {trLater("W"), trLater("D"), trLater("L")};
    const std::string letter = said(tr(letters[result]));
    return letter.empty() ? '?' : letter[0];
}

}  // namespace analysisText
