// The plain save store loading any "game_data.xml". The load must keep exactly the object the file's
// JSON holds, or keep nothing and move the file aside; every typed read of what it kept must work.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "StoreReads.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"

using namespace tumbleton;

using namespace Tessel::Utils;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    static const auto folder = fuzz::Scratch() / "data";
    engine::DataFolder::Set(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto file = folder / DataManager::FileName;
    for (const auto& copy : engine::AtomicFile::CopiesAside(file)) fuzz::RemoveFile(copy);
    fuzz::WriteFile(file, bytes);

    DataManager::ForgetInstance();
    DataManager& store = DataManager::instance();

    const auto expected = JsonReader::Read(FileText::FromBytes(bytes));
    const auto* object = expected ? expected.value->As<JsonObject>() : nullptr;
    fuzz::CheckLoaded(store, object, file);
    if (object) fuzz::ReadEveryEntry(store, *object);
    DataManager::ForgetInstance();
    return 0;
}
