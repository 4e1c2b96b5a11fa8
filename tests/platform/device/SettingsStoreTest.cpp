// The settings store: integers and texts by key, written through to "settings.txt".

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/TestDataFolder.h"

using engine::SettingsFile;
using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::Reload();
        engine::Log::Clear();
    }
    void TearDown() override { SettingsStore::Reload(); }
    TestDataFolder folder;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(SettingsStore::GetInt("background_music", 1), 1);
    EXPECT_EQ(SettingsStore::GetInt("effect"), 0);
    EXPECT_EQ(SettingsStore::GetString("name", "none"), "none");
    EXPECT_FALSE(SettingsStore::HasKey("effect"));
    EXPECT_FALSE(folder.Exists("settings.txt"));  // reading writes nothing
}

TEST_F(SettingsStoreTest, EveryChangeIsOnDiskWithoutASave) {
    SettingsStore::SetInt("secured_data_gold", -25);
    SettingsStore::SetString("note", "tab\there\nnew line \\ back\r");
    SettingsStore::SetInt("", 7);  // any key will do, the empty one too
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("secured_data_gold"), -25);
    EXPECT_EQ(SettingsStore::GetString("note"), "tab\there\nnew line \\ back\r");
    EXPECT_EQ(SettingsStore::GetInt(""), 7);
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKindAtATime) {
    SettingsStore::SetInt("k", 3);
    EXPECT_EQ(SettingsStore::GetString("k", "def"), "def");
    SettingsStore::SetString("k", "text");
    EXPECT_EQ(SettingsStore::GetInt("k", -1), -1);
    EXPECT_EQ(SettingsStore::GetString("k"), "text");
}

TEST_F(SettingsStoreTest, DeletionsLastToo) {
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::DeleteKey("a");
    SettingsStore::DeleteKey("never there");
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_TRUE(SettingsStore::HasKey("b"));
    SettingsStore::DeleteAll();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("b"));
}

TEST_F(SettingsStoreTest, ReloadReadsTheDataFolderInForce) {
    SettingsStore::SetInt("is_played", 1);
    {
        TestDataFolder other;
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("is_played"), 0);
        SettingsStore::SetInt("is_played", 5);
        engine::DataFolder::Set(folder.Path());
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("is_played"), 1);
    }
}

TEST_F(SettingsStoreTest, LinesThatCannotBeReadAreKeptAsideAndTheRestStays) {
    const std::string text =
        "# Tumbleton settings\nint\tvibrate\t0\nint\tgold\ttwelve\nbroken line\nstr\tname\tAnn\n";
    folder.Write("settings.txt", text);
    EXPECT_EQ(SettingsStore::GetInt("vibrate", 1), 0);
    EXPECT_EQ(SettingsStore::GetString("name"), "Ann");
    EXPECT_FALSE(SettingsStore::HasKey("gold"));
    EXPECT_EQ(engine::Log::Count("is not a setting"), 2);
    EXPECT_EQ(folder.Read("settings.txt.corrupt"), text);
    SettingsStore::SetInt("effect", 1);
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("vibrate", 1), 0);
}

TEST(SettingsFile, FormatsOneEscapedEntryALineAndParsesItBack) {
    SettingsFile::Entries entries{{"b key", 1}, {"a\tkey", std::string("x\\y\nz")}, {"n", -2147483647 - 1}};
    const std::string text = SettingsFile::Format(entries);
    EXPECT_EQ(text, "# Tumbleton settings\nstr\ta\\tkey\tx\\\\y\\nz\nint\tb key\t1\nint\tn\t-2147483648\n");
    const auto parsed = SettingsFile::Parse(text);
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.entries, entries);
}

TEST(SettingsFile, RefusesLinesOutOfForm) {
    for (const char* line : {"int\tk\t99999999999", "int\tk\t", "int\tk\t1x", "str\tk", "str\tk\tv\textra",
                             "str\tk\tbad\\escape", "str\tk\tends\\", "flt\tk\t1.5"}) {
        const auto parsed = SettingsFile::Parse(line);
        EXPECT_EQ(parsed.errors.size(), 1u) << line;
        EXPECT_TRUE(parsed.entries.empty()) << line;
    }
    EXPECT_TRUE(SettingsFile::Parse("int\tk\t1\r\n\n# note\n").errors.empty());  // CRLF and comments
}
