// The values a user types, read strictly and checked against the limits of the record layout; every
// reader gives back an error text that states the limit, for the caller to place (file:line).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/model/record_text.h"
#include "tool/io/problems.h"

// Limits that come from the records.
constexpr int nameWidth = 19;           // PlayerRecord name
constexpr int numberWidth = 2;          // PlayerRecord number
constexpr int opponentWidth = 19;       // MatchdayRecord opponent
constexpr int dateWidth = 10;           // MatchdayRecord matchDate
constexpr int formationWidth = 5;       // MatchdayRecord formation
constexpr int markLimit = 127;          // 7 bits of tenths: 12.7
constexpr int bonusPenaltyLimit = 127;  // the scoring reads 7 bits: 12.7
constexpr int pointsLimit = 999;        // 3 digits of tenths: 99.9
constexpr int firstMatchday = 1;
constexpr int lastMatchday = 40;

// A value in points ("6.5", "6,5", "6", at most one decimal place, not negative) as tenths, at most
// limit tenths; what names the value in the error (trLater("mark")), translated there.
std::optional<int> readPoints(std::string_view text, int limit, std::string_view what, std::string& error);
// Tenths as points: "6.5", "12", "0"; with decimalComma "6,5".
std::string pointsText(int tenths, bool decimalComma = false);
// Tenths as points shown to a person: with the decimal comma in Italian.
std::string shownPoints(int tenths);

// yes/no (sì/no), 1/0, "*" (and empty as no), without regard to case.
std::optional<bool> readFlag(std::string_view text, std::string& error);

// A matchday number 1 to 40.
std::optional<int> readMatchday(std::string_view text, std::string& error);
bool matchdayInRange(int matchday, std::string& error);

// Role letter P, D, C or A, upper-cased.
std::optional<char> readRole(std::string_view text, std::string& error);

// A record text from UTF-8: code page 437, at most width characters, no control characters; what
// names the field (trLater("name")) in the error, translated there.
std::optional<std::string> readRecordText(std::string_view utf8, int width, std::string_view what,
                                          std::string& error);

// A formation: one of the program's seven, typed "4 4 2", "4-4-2" or "442" and given back as the
// program writes it ("4 4 2"); any other text only with force, as typed (at most 5 characters).
std::optional<std::string> readFormation(std::string_view utf8, bool force, std::string& error);

// The same for an option that may be absent: nothing when it was not given, and a problem naming
// the option when its text is wrong.
std::optional<std::string> optionText(const std::optional<std::string>& value, int width,
                                      std::string_view what, Problems& problems);

// A list number: 1 or 2 characters, digits or letters, no blanks inside; stored right-aligned (" 7").
std::optional<std::string> readListNumber(std::string_view text, std::string& error);
