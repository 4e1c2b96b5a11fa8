#pragma once
// The settings store's file format: one entry a line, "int" or "str", the key and the value separated
// by tabs; backslash, tab, line feed and carriage return inside keys and texts are escaped. A line
// starting with "#" is a comment. The last line says how many entries came before it and gives a
// checksum of everything above it, so a file cut short or damaged is told from a whole one:
//
//   # Tumbleton settings
//   int	background_music	1
//   str	player_name	Ann\tLee
//   # end 2 6c3e8f0a91b2d4e7
//
// Reading is lenient, line by line: every whole line that reads as an entry is kept, whatever else is
// wrong with the file. A line without its line feed is the cut end of the file and is not taken (a number
// cut short still looks like a number).

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsFile final {
public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    struct Parsed {
        Entries entries;                  // every line that could be read
        std::vector<std::string> errors;  // one message for each line that could not, and for the end line
        bool whole = false;               // the end line is there, matches, and no line was bad

        bool damaged() const { return !whole; }
    };

    static std::string Format(const Entries& entries);
    static Parsed Parse(std::string_view text);
};

}  // namespace engine
