#pragma once
// The one way our command lines are read: a table of options, each a flag or an option with a value,
// parsed by the same rules everywhere (the game's own options and `tumbleton save`).
//
//   engine::OptionTable table;
//   table.Flag("--headless", [&] { headless = true; });
//   table.Value("--seed", [&](std::string_view v) { return ReadSeed(v); });   // "" or the error
//   std::string error = table.Parse(words);
//
// Rules: a value follows its option as the next word or after "=" (--seed 7, --seed=7) and may not be
// empty; a flag takes no value; no option may be given twice; a word starting with "-" that the table
// does not know is an error; other words go to the positional handler, or are an error without one. A
// stop option (--help) ends the parsing at once, whatever follows it. A word "--" ends the options: the
// words after it go to the positional handler as they are (an error without one), as in GNU programs.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OptionTable final {
public:
    // Each returns the error for a bad value, or "" when it took it.
    using Taker = std::function<std::string(std::string_view)>;

    OptionTable& Flag(std::string name, std::function<void()> set);
    OptionTable& Value(std::string name, Taker take);
    OptionTable& Stop(std::string name, std::function<void()> set);
    OptionTable& Positional(Taker take);

    // The first error, or "" when every word was taken.
    std::string Parse(std::span<const std::string_view> words) const;

private:
    enum class Kind { Flag, Value, Stop };
    struct Option {
        std::string name;
        Kind kind;
        Taker take;  // flags and stops ignore the value
    };
    const Option* Find(std::string_view name) const;

    std::vector<Option> options;
    Taker positional;
};

}  // namespace engine
