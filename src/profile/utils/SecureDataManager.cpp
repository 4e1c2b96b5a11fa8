/*
 * Keeps the store's entries in an enciphered file by overriding the steps where text becomes file
 * content and back. The first instance() call builds the store and loads its file if
 * SECURITY_KEY() finds a pass phrase. DataToJson and DecryptData ask for the pass phrase on each
 * call; without one they return a text starting with Security::ErrorPrefix, which IsFileText
 * rejects. The setting lives outside the instance, so it can be set or looked up before one
 * exists.
 */
#include "profile/utils/SecureDataManager.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/Security.h"

namespace Tessel::Utils {
namespace {

constexpr std::string_view kNoPassPhrase = "no pass phrase is configured for the enciphered save";

struct KeySetting {
    std::optional<std::string> override;
    // Outer set with inner empty means the lookup found nothing; that result is kept too, so a
    // failed lookup is neither repeated nor logged again.
    std::optional<std::optional<std::string>> configured;  // looked up once: outer empty until then
};

KeySetting& Setting() {
    static KeySetting setting;
    return setting;
}

std::optional<std::string> FromConfigFile() {
    const auto file = engine::AssetFolder::Path() / SecureDataManager::ConfigFileName;
    const auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) return std::nullopt;
    const auto result = JsonReader::Read(FileText::FromBytes(*bytes));
    // Each step passes nullptr on, so unreadable JSON, a top level that is no object, a missing
    // member, a non-text and an empty text all end in the one error below.
    const auto* object = result ? result.value->As<JsonObject>() : nullptr;
    const auto* value = object ? object->Find("security_key") : nullptr;
    const auto* text = value ? value->As<std::string>() : nullptr;
    if (!text || text->empty()) {
        engine::Log::Error(file.string() + " holds no \"security_key\" text");
        return std::nullopt;
    }
    return *text;
}

std::optional<std::string> LookUpKey() {
    // A variable that is set but empty counts as unset and falls through to the file.
    if (const char* fromEnvironment = std::getenv("TUMBLETON_SECURITY_KEY");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return FromConfigFile();
}

}  // namespace

static_assert(engine::DataFolder::OwnFiles[2] == SecureDataManager::FileName, "a file the game keeps");

SecureDataManager& SecureDataManager::instance() {
    if (!_instance) {
        _instance.reset(new SecureDataManager(engine::DataFolder::Path() / FileName));
        // Only the call that creates the instance loads; a pass phrase set later does not make
        // instance() read the file.
        if (SECURITY_KEY())
            _instance->LoadData();
        else
            engine::Log::Error(std::string(kNoPassPhrase) + "; " + _instance->path.string() +
                               " is left alone");
    }
    return *_instance;
}

// References obtained from instance() dangle afterwards. An override from SetSecurityKey stays in
// force.
void SecureDataManager::ForgetInstance() {
    _instance.reset();
    Setting().configured.reset();
}

SecureDataManager::SecureDataManager(std::filesystem::path filePath) : DataManager(std::move(filePath)) {}

std::optional<std::string> SecureDataManager::SECURITY_KEY() {
    auto& setting = Setting();
    // An override wins even when its text is empty, unlike the configured sources.
    if (setting.override) return setting.override;
    if (!setting.configured) setting.configured = LookUpKey();
    return *setting.configured;
}

void SecureDataManager::SetSecurityKey(std::optional<std::string> key) {
    Setting().override = std::move(key);
}

std::string SecureDataManager::DataToJson() {
    const auto key = SECURITY_KEY();
    if (!key) return std::string(Security::ErrorPrefix) + std::string(kNoPassPhrase);
    return Security::Encrypt(ToJsonString(), *key);
}

std::string SecureDataManager::DecryptData(const std::string& encryptedData) {
    const auto key = SECURITY_KEY();
    if (!key) return std::string(Security::ErrorPrefix) + std::string(kNoPassPhrase);
    return Security::Decrypt(encryptedData, *key);
}

// An error text in place of a ciphertext must never replace the file.
bool SecureDataManager::IsFileText(const std::string& text) const {
    return !Security::IsError(text);
}

// The deciphered entries are what the cipher protects; the log only says how much was read.
std::string SecureDataManager::LoggedText(const std::string& json) const {
    if (Security::IsError(json)) return json;
    return "deciphered " + std::to_string(json.size()) + " bytes";
}

// The reader's message may quote deciphered text; only where it went wrong is logged.
std::string SecureDataManager::LoggedError(const JsonReader::Result& result) const {
    return result.errorWithoutInput;
}

}  // namespace Tessel::Utils
