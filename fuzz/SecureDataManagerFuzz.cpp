// The enciphered save store on any input. The first byte picks what the rest is:
//   0  the bytes of "game_secure_data.xml" as they are;
//   1  a text that is enciphered under the pass phrase first, so the deciphered JSON is reached;
//   2  the asset "secure.json" that names the pass phrase.
// A load must keep exactly the object that deciphering and reading the file gives, or nothing, with the
// file moved aside; the configuration must give its "security_key" text or no pass phrase at all.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "StoreReads.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/SecureDataManager.h"
#include "profile/utils/Security.h"

using namespace tumbleton;

using namespace Tessel::Utils;

namespace {

constexpr std::string_view kPassPhrase = "fuzz pass phrase";

void LoadStore(std::string_view fileBytes) {
    const auto folder = fuzz::Scratch() / "data";
    engine::DataFolder::Set(folder);
    const auto file = folder / SecureDataManager::FileName;
    for (const auto& copy : engine::AtomicFile::CopiesAside(file)) fuzz::RemoveFile(copy);
    fuzz::WriteFile(file, fileBytes);

    SecureDataManager::SetSecurityKey(std::string(kPassPhrase));
    SecureDataManager::ForgetInstance();
    SecureDataManager& store = SecureDataManager::instance();

    const std::string json = Security::Decrypt(FileText::FromBytes(fileBytes), kPassPhrase);
    const auto expected = JsonReader::Read(json);
    const auto* object = !Security::IsError(json) && expected ? expected.value->As<JsonObject>() : nullptr;
    fuzz::CheckLoaded(store, object, file);
    if (object) fuzz::ReadEveryEntry(store, *object);
    SecureDataManager::ForgetInstance();
}

void LookUpPassPhrase(std::string_view config) {
    const auto assets = fuzz::Scratch() / "assets";
    std::filesystem::create_directories(assets);
    fuzz::WriteFile(assets / SecureDataManager::ConfigFileName, config);
    engine::AssetFolder::Set(assets);
    SecureDataManager::SetSecurityKey(std::nullopt);
    SecureDataManager::ForgetInstance();

    const auto key = SecureDataManager::SECURITY_KEY();
    const auto read = JsonReader::Read(FileText::FromBytes(config));
    const auto* object = read ? read.value->As<JsonObject>() : nullptr;
    const auto* value = object ? object->Find("security_key") : nullptr;
    const auto* text = value ? value->As<std::string>() : nullptr;
    if (text && !text->empty())
        fuzz::Check(key == *text, "the pass phrase is not the configuration's \"security_key\"");
    else
        fuzz::Check(!key, "a pass phrase came from a configuration without one");
    SecureDataManager::ForgetInstance();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The pass phrase must come from the input, never from the environment of the run.
    ::unsetenv("TUMBLETON_SECURITY_KEY");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            LoadStore(rest);
            break;
        case 1:
            LoadStore(Security::Encrypt(rest, kPassPhrase));
            break;
        default:
            LookUpPassPhrase(rest);
            break;
    }
    return 0;
}
