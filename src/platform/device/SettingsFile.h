#pragma once
// The settings store's file format: one entry a line, "int" or "str", the key and the value separated
// by tabs; backslash, tab, line feed and carriage return inside keys and texts are escaped. A line
// starting with "#" is a comment.
//
//   # Tumbleton settings
//   int	background_music	1
//   str	player_name	Ann\tLee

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
        std::vector<std::string> errors;  // one message for each line that could not
    };

    static std::string Format(const Entries& entries);
    static Parsed Parse(std::string_view text);
};

}  // namespace engine
