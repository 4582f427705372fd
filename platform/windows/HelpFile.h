#pragma once
// The program's help file: a plain UTF-8 text of topics, each begun by a line "[topic N]"
// (N the help context number) and running to the next such line. The first topic is the
// contents page. Lines before the first topic line are ignored.
#include <optional>
#include <string>
#include <vector>

namespace windows {

struct HelpTopic {
    int number = 0;
    std::string text;   // the topic's lines joined with "\n", without trailing empty lines
};

class HelpFile {
public:
    // Reads the file; nullopt when it cannot be read, with the message for the user in *error.
    static std::optional<HelpFile> Load(const std::string& path, std::string* error);
    // Parses the text of a help file.
    static HelpFile Parse(const std::string& text);

    const std::vector<HelpTopic>& topics() const { return topics_; }
    // The topic with this context number; the contents page when there is none (or for a
    // number of 0 or less); null when the file holds no topic at all.
    const HelpTopic* find(int contextNumber) const;

private:
    std::vector<HelpTopic> topics_;
};

// Message shown when the help file cannot be opened.
std::string HelpFileMissingMessage(const std::string& path);

}  // namespace windows
