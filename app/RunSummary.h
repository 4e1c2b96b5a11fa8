#pragma once
// RunSummary: what `--json` prints at the end of a run, one JSON object on one line:
//   {"frames":600,"scene":"GamePlay","seed":7,"headless":true,"screenshot":"shot.png","rounds":1,...}
// Fields are printed in the order they were first set; setting a field again replaces its value, so
// later parts of the program (the bot) add theirs with Set.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbleton {

class RunSummary final {
public:
    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    void Set(std::string_view key, int64_t number);
    void Set(std::string_view key, uint64_t number);
    void Set(std::string_view key, bool flag);
    void Set(std::string_view key, double number);  // with up to two decimals
    void Set(std::string_view key, const std::vector<int>& numbers);
    void Set(std::string_view key, const std::vector<std::string>& texts);
    // An object, or a list of objects, within this one.
    void Set(std::string_view key, const RunSummary& object);
    void Set(std::string_view key, const std::vector<RunSummary>& objects);

    std::string ToJson() const;

    // JSON string literal of any UTF-8 text, written as the save file writes its texts.
    static std::string Quote(std::string_view text);

private:
    void Put(std::string_view key, std::string json);
    std::vector<std::pair<std::string, std::string>> fields_;  // key and its JSON value
};

}  // namespace tumbleton
