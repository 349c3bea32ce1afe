// Help files built as the help viewer reads them: each topic a "##Topic##" line, its name and its
// lines, the file closed by "##EndFl##", every line ended by CR LF.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct HelpTopic {
    std::string name;
    std::vector<std::string> lines;
};

inline std::string helpFileText(const std::vector<HelpTopic>& topics) {
    std::string text;
    for (const HelpTopic& topic : topics) {
        text += "##Topic##\r\n" + topic.name + "\r\n";
        for (const std::string& line : topic.lines) text += line + "\r\n";
    }
    return text + "##EndFl##\r\n";
}

inline void writeHelpFile(const std::filesystem::path& path, const std::vector<HelpTopic>& topics) {
    std::ofstream(path, std::ios::binary) << helpFileText(topics);
}
