// The rule of record texts, spelt once: a fixed-width record field's text is what stands before its
// first NUL, without its trailing blanks, and two names are the same name without regard to case.
// What a user is shown of a field (in UTF-8) follows the same rule.
#pragma once

#include <string>
#include <string_view>

// A field's text as it reads: cut at its first NUL, trailing blanks dropped (a view into field).
std::string_view recordText(std::string_view field);
// Whether two record texts, or a record text and a typed name, are the same name: their recordTexts
// equal without regard to case.
bool sameRecordName(std::string_view a, std::string_view b);
// The form sameRecordName compares, as a key: the recordText in capitals.
std::string recordNameKey(std::string_view field);

// Only the cut at the first NUL, blanks kept: a field's text as an input field edits it.
std::string textBeforeNul(std::string_view text);

// A record text for reading: recordText in UTF-8.
std::string shownText(std::string_view field);
// The same, padded with blanks to width characters.
std::string shownPadded(std::string_view field, std::size_t width);

// Text without blanks (spaces or tabs) at either end.
std::string_view trimmed(std::string_view text);
