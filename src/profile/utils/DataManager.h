#pragma once
// The game's keyed store of typed values, kept in memory and persisted as one JSON object in
// "game_data.xml" in the data folder. Every write rewrites the whole file at once; reads never touch it.
//
//   auto& store = Tessel::Utils::DataManager::instance();
//   store.AddInt("current_level", 2);              // filed as "current_level_intdata"
//   int level = store.GetInt("current_level", 1);
//
// Typed operations append a type suffix to the caller's key, so one caller key can hold an integer, a
// float, a boolean, a text and a list side by side; AddData and GetObject take the full key as it is.
//
// A file that is not a save (damaged, not a regular file, too large) is moved aside under a name of its
// own and the store starts empty; a file the system will not let us read, or that cannot be moved aside,
// or that lies in a folder this run may not change (another game holds it), is left as it is and this
// run writes nothing over it. Writes are atomic, or staged into an open
// engine::WriteBatch; failures are logged and reported to engine::SaveHealth. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/utils/JsonObject.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace Tessel::Utils {

class DataManager {
public:
    // The process's one plain store, created and loaded on first use.
    static DataManager& instance();

    virtual ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The type suffixes, appended after the caller's key despite their names.
    static constexpr std::string_view stringPrefix = "_stringdata";
    static constexpr std::string_view intPrefix = "_intdata";
    static constexpr std::string_view intListPrefix = "_int_list";
    static constexpr std::string_view boolPrefix = "_booldata";
    static constexpr std::string_view floatPrefix = "_floatdata";

    static constexpr std::string_view FileName = "game_data.xml";

    // Writes: each one saves the whole file (AddIntToList only when it appended).
    void AddData(std::string_view key, JsonValue value);  // full key
    void AddString(std::string_view key, std::string value);
    void AddInt(std::string_view key, std::int32_t value);
    void AddFloat(std::string_view key, float value);
    void AddBool(std::string_view key, bool value);
    void AddIntToList(std::string_view key, std::int32_t value);       // appends unless already there
    void RemoveIntFromList(std::string_view key, std::int32_t value);  // first occurrence; always saves
    void AddListData(std::string_view key, std::vector<std::int32_t> value);

    // Reads: the default when the full key is absent or holds a kind the read cannot use.
    const JsonValue* GetObject(std::string_view key) const;  // full key; unconverted; nullptr when absent
    std::string GetString(std::string_view key, std::string defaultValue = "") const;  // stored null: ""
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;    // stored null: 0
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // A copy owned by the caller; empty when absent. Reading never writes the file.
    std::vector<std::int32_t> GetIntList(std::string_view key);

    // How GetInt and GetIntList take a stored value (nullptr when absent), for code that reads a store's
    // entries without the store, such as the save command.
    static std::int32_t IntOf(const JsonValue* value, std::int32_t defaultValue);
    static std::vector<std::int32_t> IntListOf(const JsonValue* value);

    std::string ToJsonString() const;
    // The text written to the file; here the JSON text itself.
    virtual std::string DataToJson();
    // Turns the file's text into JSON text; here unchanged.
    virtual std::string DecryptData(const std::string& encryptedData);

    void Save();
    void LoadData();
    void ClearAllData();  // empties memory only; the file keeps its entries until the next write

    const std::filesystem::path& FilePath() const { return path; }

    // Drops the instance so the next use loads the file in the current data folder. For the test
    // harness and restart simulation, through ResetPersistentState.
    static void ForgetInstance();

protected:
    explicit DataManager(std::filesystem::path filePath);

    // Whether a text from DataToJson may replace the file's content (an enciphering failure may not).
    virtual bool IsFileText(const std::string& text) const;
    // What the load writes to the debug log for the text DecryptData returned, and for a reader's failure.
    virtual std::string LoggedText(const std::string& json) const;
    virtual std::string LoggedError(const JsonReader::Result& result) const;

    JsonObject data;                                               // every entry under its full key
    std::unordered_map<std::string, JsonValue::IntList> dataList;  // the list mirror
    std::filesystem::path path;

private:
    static std::string FullKey(std::string_view key, std::string_view suffix);
    void ReplaceWithFileContent(const std::string& bytes);
    void SetAside();
    void KeepFile(const std::string& why);

    bool keepFile = false;  // the file could not be read or set aside: this run never writes over it

    static inline std::unique_ptr<DataManager> _instance;
};

}  // namespace Tessel::Utils
