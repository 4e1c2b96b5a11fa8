/*
 * Reads command-line words from left to right against a table of options. Flag, Value, Stop and
 * Positional fill the table; Parse looks up each word and calls the matching handler at once.
 * Parsing ends at the first error, and what the handlers did for earlier words is not undone.
 */
#include "platform/core/OptionTable.h"

#include <algorithm>
#include <optional>

namespace engine {

OptionTable& OptionTable::Flag(std::string name, std::function<void()> set) {
    // The callback is wrapped so that flags, stops and values share one handler type; the
    // wrapper's result is an empty string, which is why Parse can ignore it.
    options.push_back({std::move(name), Kind::Flag, [set = std::move(set)](std::string_view) {
                           set();
                           return std::string();
                       }});
    return *this;
}

OptionTable& OptionTable::Value(std::string name, Taker take) {
    options.push_back({std::move(name), Kind::Value, std::move(take)});
    return *this;
}

OptionTable& OptionTable::Stop(std::string name, std::function<void()> set) {
    options.push_back({std::move(name), Kind::Stop, [set = std::move(set)](std::string_view) {
                           set();
                           return std::string();
                       }});
    return *this;
}

OptionTable& OptionTable::Positional(Taker take) {
    positional = std::move(take);
    return *this;
}

const OptionTable::Option* OptionTable::Find(std::string_view name) const {
    for (const auto& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

std::string OptionTable::Parse(std::span<const std::string_view> words) const {
    std::vector<std::string_view> seen;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string_view word = words[i];
        if (word == "--") {
            // The end of the options: every word after it is an argument, however it starts.
            for (size_t j = i + 1; j < words.size(); ++j) {
                if (!positional) return "unexpected argument '" + std::string(words[j]) + "'";
                if (std::string error = positional(words[j]); !error.empty()) return error;
            }
            return "";
        }
        std::optional<std::string_view> inlineValue;
        // Only words with two dashes are split, and at the first "=": "--a=b=c" gives the name
        // "--a" and the value "b=c".
        if (const size_t eq = word.find('='); word.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = word.substr(eq + 1);
            word = word.substr(0, eq);
        }
        const Option* option = word.starts_with("-") && word != "-" ? Find(word) : nullptr;
        if (!option) {
            if (word.starts_with("-") && word != "-") return "unknown option '" + std::string(word) + "'";
            if (!positional) return "unexpected argument '" + std::string(words[i]) + "'";
            if (std::string error = positional(words[i]); !error.empty()) return error;
            continue;
        }
        // Tested before the repeat and value checks, so a stop written with "=" still ends the
        // parsing without an error.
        if (option->kind == Kind::Stop) {
            option->take({});
            return "";
        }
        // The name is compared after any "=" part was cut off, so "--seed=7 --seed 8" counts as a
        // repeat.
        if (std::find(seen.begin(), seen.end(), word) != seen.end())
            return std::string(word) + " is given twice";
        seen.push_back(word);
        if (option->kind == Kind::Flag) {
            if (inlineValue) return std::string(word) + " takes no value";
            option->take({});
            continue;
        }
        // The next word is taken whatever it looks like: "--seed --headless" makes "--headless"
        // the value, and the ++i keeps it from being read again as an option.
        std::string_view value;
        if (inlineValue)
            value = *inlineValue;
        else if (i + 1 < words.size())
            value = words[++i];
        else
            return std::string(word) + " needs a value";
        // Catches "--seed=" as well as an empty next word.
        if (value.empty()) return std::string(word) + " needs a value";
        if (std::string error = option->take(value); !error.empty()) return error;
    }
    return "";
}

}  // namespace engine
