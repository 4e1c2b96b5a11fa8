// Faults the fuzz targets of fuzz/ found in the readers of the save files, each kept as the smallest
// input that showed it.

#include <gtest/gtest.h>

#include "profile/ProfileTest.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"

using namespace tumbleton;

namespace {

using Tessel::Utils::DataManager;
using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonReader;
using Tessel::Utils::JsonWriter;

// Two member names that differ only in bytes that are not UTF-8 were two entries when read, but the
// writer turns both into U+FFFD, so the file the game wrote next held one name twice and lost an entry.
TEST(JsonReaderFinding, NamesThatAreNotUtf8ReadAsTheWriterWritesThem) {
    const auto read = JsonReader::Read("{\"\xFF\":\"a\",\"\xFD\":\"b\",\"ok\xC3\":1}");
    ASSERT_TRUE(read) << read.error;
    const auto* object = read.value->As<JsonObject>();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->Size(), 2u);
    EXPECT_EQ(object->Members()[0].first, "\xEF\xBF\xBD");
    EXPECT_EQ(object->Members()[0].second, "b");  // a later member of the same name replaces the value
    EXPECT_EQ(object->Members()[1].first, "ok\xEF\xBF\xBD");

    const std::string written = JsonWriter::Write(*object);
    const auto again = JsonReader::Read(written);
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(*again.value, *read.value);
    EXPECT_EQ(written, R"({"\ufffd":"b","ok\ufffd":1})");
}

class DataManagerFinding : public ProfileTest {};

TEST_F(DataManagerFinding, AStoreLoadedFromANameThatIsNotUtf8SavesWhatItHolds) {
    folder->Write("game_data.xml", "{\"coins\xFF_intdata\":5,\"coins\xFE_intdata\":6,\"level_intdata\":2}");
    const std::string loaded = DataManager::instance().ToJsonString();
    DataManager::instance().AddInt("level", 3);

    EXPECT_EQ(loaded, R"({"coins\ufffd_intdata":6,"level_intdata":2})");

    Restart();  // what the game wrote reads back as what it held
    EXPECT_EQ(DataManager::instance().GetInt("coins\xEF\xBF\xBD"), 6);
    EXPECT_EQ(DataManager::instance().ToJsonString(), R"({"coins\ufffd_intdata":6,"level_intdata":3})");
}

}  // namespace
