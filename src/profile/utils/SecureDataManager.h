#pragma once
// The keyed data store with its file enciphered: the same entries, operations and JSON text, but
// "game_secure_data.xml" holds the JSON text enciphered by Security under the pass phrase, in Base64.
// Independent of the plain store: its own instance, entries and file.
//
//   auto& secure = Tessel::Utils::SecureDataManager::instance();
//   secure.AddInt("coins", 3);
//
// The pass phrase is configuration, not code: SetSecurityKey if called, else the environment variable
// TUMBLETON_SECURITY_KEY, else "security_key" in "secure.json" in the asset folder. Without one the store
// neither reads nor writes its file (and says so in the log), so no file is lost to a missing setting.

#include <optional>
#include <string>
#include <string_view>

#include "profile/utils/DataManager.h"

namespace Tessel::Utils {

class SecureDataManager final : public DataManager {
public:
    static SecureDataManager& instance();
    static void ForgetInstance();  // also forgets the pass phrase read from the configuration

    static constexpr std::string_view FileName = "game_secure_data.xml";
    static constexpr std::string_view ConfigFileName = "secure.json";

    // The pass phrase in force; nullopt when none is configured.
    static std::optional<std::string> SECURITY_KEY();
    // Overrides the configured pass phrase (the save command's --key, tests); nullopt to drop the override.
    static void SetSecurityKey(std::optional<std::string> key);

    std::string DataToJson() override;
    std::string DecryptData(const std::string& encryptedData) override;

private:
    explicit SecureDataManager(std::filesystem::path filePath);
    bool IsFileText(const std::string& text) const override;
    std::string LoggedText(const std::string& json) const override;
    std::string LoggedError(const JsonReader::Result& result) const override;

    static inline std::unique_ptr<SecureDataManager> _instance;
};

}  // namespace Tessel::Utils
