// Number reading and number texts. Both texts round on the shortest decimal text of a value, halves
// away from zero, so that a figure such as 15.625 prints the way a person reading it expects.
#include "league/format/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A finite value as decimal digits: |value| = 0.digits x 10^integerDigits, no leading or trailing
// zeros in digits (empty for zero).
struct DecimalText {
    bool negative = false;
    std::string digits;
    int integerDigits = 0;
};

void trimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

DecimalText shortestDecimal(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    DecimalText decimal;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        decimal.negative = true;
        ++pos;
    }
    for (; pos < text.size() && text[pos] != 'e'; ++pos)
        if (isDigit(text[pos])) decimal.digits += text[pos];
    int exponent = 0;
    std::from_chars(text.data() + pos + 1 + (text[pos + 1] == '+'), text.data() + text.size(), exponent);
    decimal.integerDigits = exponent + 1;
    trimTrailingZeros(decimal.digits);
    if (decimal.digits.empty()) decimal.integerDigits = 0;
    return decimal;
}

// Keeps the first keep digits, rounding the rest half away from zero.
void roundToDigits(DecimalText& decimal, int keep) {
    auto& digits = decimal.digits;
    if (keep >= static_cast<int>(digits.size())) return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++decimal.integerDigits;
        }
    }
    trimTrailingZeros(digits);
}

std::string integerPart(const DecimalText& decimal) {
    if (decimal.integerDigits <= 0 || decimal.digits.empty()) return {};
    auto count = static_cast<std::size_t>(decimal.integerDigits);
    std::string text = decimal.digits.substr(0, count);
    text.resize(count, '0');
    return text;
}

// The point and the first places digits after it, padded with zeros.
std::string pointAndFraction(const DecimalText& decimal, int places) {
    std::string text(".");
    for (int i = 0; i < places; ++i) {
        int index = decimal.integerDigits + i;
        bool present = index >= 0 && index < static_cast<int>(decimal.digits.size());
        text += present ? decimal.digits[static_cast<std::size_t>(index)] : '0';
    }
    return text;
}

bool isNegative(const DecimalText& decimal) {
    return decimal.negative && !decimal.digits.empty();
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return " nan ";
    return value < 0 ? "-inf " : " inf ";
}

// Where the number field of a picture lies: its first "#" (or a "." just before one) through the
// run of "#" and at most one ".".
struct PictureField {
    std::size_t start = 0;
    std::size_t end = 0;
    int integerPositions = 0;
    int fractionPositions = 0;
    bool hasPoint = false;
};

PictureField findField(std::string_view picture) {
    PictureField field;
    std::size_t i = 0;
    while (i < picture.size()) {
        bool pointBeforeDigit = picture[i] == '.' && i + 1 < picture.size() && picture[i + 1] == '#';
        if (picture[i] == '#' || pointBeforeDigit) break;
        ++i;
    }
    field.start = i;
    for (; i < picture.size(); ++i) {
        if (picture[i] == '#') {
            ++(field.hasPoint ? field.fractionPositions : field.integerPositions);
        } else if (picture[i] == '.' && !field.hasPoint) {
            field.hasPoint = true;
        } else {
            break;
        }
    }
    field.end = i;
    return field;
}

std::string formatField(const PictureField& field, double value) {
    std::string text;
    if (!std::isfinite(value)) {
        text.push_back('%');
        text += nonFiniteText(value);
        return text;
    }
    DecimalText decimal = shortestDecimal(value);
    roundToDigits(decimal, decimal.integerDigits + field.fractionPositions);
    std::string number = isNegative(decimal) ? "-" : "";
    std::string whole = integerPart(decimal);
    auto width = static_cast<std::size_t>(field.integerPositions);
    if (whole.empty() && number.size() < width) whole.push_back('0');
    number += whole;
    if (number.size() > width) {
        text.push_back('%');  // too wide: written in full
    } else {
        text.assign(width - number.size(), ' ');
    }
    text += number;
    if (field.hasPoint) text += pointAndFraction(decimal, field.fractionPositions);
    return text;
}

}  // namespace

double readNumber(std::string_view text) {
    std::string number;
    bool seenDigit = false;
    bool seenPoint = false;
    for (char c : text) {
        if (isBlank(c)) continue;
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (isDigit(c)) {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    const char* first = number.data() + (number[0] == '+');
    double value = 0.0;
    auto result = std::from_chars(first, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        bool hasWholeDigits = number.find_first_of("123456789") < number.find('.');
        value = hasWholeDigits ? std::numeric_limits<double>::infinity() : 0.0;
        if (number[0] == '-') value = -value;
    }
    return value == 0.0 ? 0.0 : value;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double below = std::floor(value);
    double rest = value - below;
    if (rest > 0.5) return below + 1.0;
    if (rest < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::int16_t roundToInt16(double value) {
    double rounded = roundHalfEven(value);
    if (!std::isfinite(rounded)) return 0;
    double wrapped = std::fmod(rounded, 65536.0);
    if (wrapped < 0) wrapped += 65536.0;
    auto bits = static_cast<std::uint16_t>(wrapped);
    return static_cast<std::int16_t>(bits);
}

std::int16_t readInt16(std::string_view text) {
    return roundToInt16(readNumber(text));
}

std::string formatFree(double value) {
    // A whole number well inside the doubles' exact integers is its digits, 0 and -0 alike " 0 ".
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char text[24];
        text[0] = value < 0 ? '-' : ' ';
        char* end =
            std::to_chars(text + 1, text + sizeof text - 1, static_cast<long long>(std::fabs(value))).ptr;
        *end++ = ' ';
        return std::string(text, end);
    }
    if (!std::isfinite(value)) return nonFiniteText(value);
    DecimalText decimal = shortestDecimal(value);
    if (value != std::trunc(value)) roundToDigits(decimal, 7);
    std::string text = isNegative(decimal) ? "-" : " ";
    std::string whole = integerPart(decimal);
    int places = static_cast<int>(decimal.digits.size()) - decimal.integerDigits;
    text += whole.empty() && places <= 0 ? "0" : whole;
    if (places > 0) text += pointAndFraction(decimal, places);
    text += ' ';
    return text;
}

std::string formatUsing(std::string_view picture, double value) {
    PictureField field = findField(picture);
    std::string text(picture.substr(0, field.start));
    if (field.start < picture.size()) text += formatField(field, value);
    text += picture.substr(field.end);
    return text;
}

// The exact quotient rounded to hundredths, a half up, in whole numbers. formatUsing rounds the
// shortest text of the double quotient, which comes to the same: that text is the quotient itself
// where the quotient ends within 15 digits, and otherwise lies far closer to it than to any half of
// a hundredth.
char* putTwoPlaceQuotient(char* out, int total, int count) {
    const long long hundredths = (200LL * total + count) / (2LL * count);
    const long long whole = hundredths / 100;
    const int places = static_cast<int>(hundredths % 100);
    if (whole >= 100) {
        *out++ = '%';  // too wide for the picture: written in full
        out = std::to_chars(out, out + 12, whole).ptr;
    } else {
        *out++ = whole < 10 ? ' ' : static_cast<char>('0' + whole / 10);
        *out++ = static_cast<char>('0' + whole % 10);
    }
    *out++ = '.';
    *out++ = static_cast<char>('0' + places / 10);
    *out++ = static_cast<char>('0' + places % 10);
    return out;
}

std::string signedText(long value) {
    std::string text = std::to_string(value);  // "-5" already has its sign
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}
