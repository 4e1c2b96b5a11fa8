#pragma once
// RunSummary: what `--json` prints at the end of a run, one JSON object on one line:
//   {"frames":600,"scene":"GamePlay","seed":7,"headless":true,"screenshot":"shot.png","rounds":1,...}
// Fields are printed in the order they were first set; setting a field again replaces its value, so
// later parts of the program (the bot) add theirs with Set. A list that grew over the run (its rounds)
// is handed over as a JsonList and copied out by Write, never held here as one text.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tumbleton {

class JsonList;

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
    // A list written as it grew; it must outlive this summary's Write.
    void Set(std::string_view key, const JsonList& list);

    // The object; false (and the stream's state) when it could not all be written.
    bool Write(std::ostream& out) const;
    std::string ToJson() const;

    // JSON string literal of any UTF-8 text, written as the save file writes its texts.
    static std::string Quote(std::string_view text);

private:
    struct Field {
        std::string key;
        std::string json;                // its value, unless
        const JsonList* list = nullptr;  // it is a list kept elsewhere
    };
    void Put(std::string_view key, std::string json, const JsonList* list = nullptr);
    std::vector<Field> fields_;
};

}  // namespace tumbleton
