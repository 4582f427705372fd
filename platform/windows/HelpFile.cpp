/*
 * Splits a help text into numbered topics and finds one by its context number. Load reads the
 * whole file as bytes and hands it to Parse. Parse keeps a pointer to the topic being filled, and
 * each text line is added to it until the next marker line. find returns pointers into topics_, so
 * they are valid only while the HelpFile they came from is alive and unchanged.
 */
#include "windows/HelpFile.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace windows {

std::string HelpFileMissingMessage(const std::string& path) {
    return "No se puede abrir el archivo de ayuda " + path + ".";
}

HelpFile HelpFile::Parse(const std::string& text) {
    // Matches a whole line only, in any case, with spaces around it; "  [TOPIC -3] " gives the
    // number -3.
    static const std::regex marker(R"(^\s*\[topic\s+(-?\d+)\]\s*$)", std::regex::icase);
    HelpFile file;
    std::istringstream in(text);
    std::string line;
    HelpTopic* current = nullptr;
    auto finish = [](HelpTopic* t) {
        if (!t) return;
        while (!t->text.empty() && (t->text.back() == '\n')) t->text.pop_back();
    };
    while (std::getline(in, line)) {
        // Drops a trailing CR so that files with CRLF line ends still match the marker.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::smatch m;
        if (std::regex_match(line, m, marker)) {
            finish(current);
            HelpTopic topic;
            try {
                // stoi throws out_of_range for a number too large for an int. That topic gets 0,
                // which find never matches.
                topic.number = std::stoi(m[1].str());
            } catch (...) {
                topic.number = 0;
            }
            file.topics_.push_back(topic);
            // Reset after every push_back, so a reallocation never leaves current pointing at a
            // freed element.
            current = &file.topics_.back();
            continue;
        }
        if (!current) continue;
        // Skips the empty lines at the head of a topic; finish trims the ones at its end.
        if (!current->text.empty() || !line.empty()) current->text += line + "\n";
    }
    finish(current);
    return file;
}

std::optional<HelpFile> HelpFile::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = HelpFileMissingMessage(path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

const HelpTopic* HelpFile::find(int contextNumber) const {
    if (topics_.empty()) return nullptr;
    if (contextNumber > 0)
        for (const HelpTopic& t : topics_)
            if (t.number == contextNumber) return &t;
    return &topics_.front();
}

}  // namespace windows
