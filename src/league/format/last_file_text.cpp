// Reading and writing the three lines of the last-file memory.
#include "league/format/last_file_text.h"

#include "league/format/numbers.h"

namespace {

// The next line of text from offset, without its line end; a missing line reads as empty. A line past
// the limit is cut there and ends the text.
std::string_view nextLine(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) return {};
    std::size_t end = text.find('\n', offset);
    std::string_view line = text.substr(offset, end == std::string_view::npos ? end : end - offset);
    offset = end == std::string_view::npos ? text.size() : end + 1;
    if (line.size() > lastFileLineLimit) {
        line = line.substr(0, lastFileLineLimit);
        offset = text.size();
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A value rounded to an integer; 0 when it does not fit 16 bits, as no setting can hold it.
std::int16_t settingValue(double value) {
    double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return 0;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

LastFileMemory parseLastFileMemory(std::string_view text) {
    LastFileMemory memory;
    std::size_t offset = 0;
    memory.leagueFileName = std::string(nextLine(text, offset));
    double weight = readNumber(nextLine(text, offset));
    memory.presenceWeight = weight > 100 ? std::int16_t{0} : settingValue(weight);
    memory.averageMode = settingValue(readNumber(nextLine(text, offset)));
    return memory;
}

std::string lastFileMemoryText(std::string_view leagueFileName, int presenceWeight, int averageMode) {
    return std::string(leagueFileName) + "\r\n" + signedText(presenceWeight) + "\r\n" +
           signedText(averageMode) + " \r\n";
}
