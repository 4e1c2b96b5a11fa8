// The settings store: integers and texts by key, written through to "settings.txt".

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/SettingsStore.h"

using namespace tumbleton;

namespace {

using engine::SettingsFile;
using engine::SettingsStore;

// Checks the settings store on a data folder of its own, and below it the text form that
// SettingsFile writes and parses. A change goes to settings.txt at once; Reload drops what is held
// in memory, and the next access reads the file of the data folder then in force, so Reload stands
// in for a restart throughout. When that read finds damage, the good lines are kept, the original
// bytes are put aside and a whole file is written back. A file that cannot be read at all is left
// untouched. The last two tests call SettingsFile directly, without the store.
class SettingsStoreTest : public ::testing::Test {
protected:
    harness::TestCore core;
    harness::TempFolder& folder = core.folder;
};

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(SettingsStore::GetInt("background_music", 1), 1);
    // Without a default from the caller, a missing integer reads as 0.
    EXPECT_EQ(SettingsStore::GetInt("effect"), 0);
    EXPECT_EQ(SettingsStore::GetString("name", "none"), "none");
    EXPECT_FALSE(SettingsStore::HasKey("effect"));
    EXPECT_FALSE(folder.Exists("settings.txt"));  // reading writes nothing
}

TEST_F(SettingsStoreTest, EveryChangeIsOnDiskWithoutASave) {
    SettingsStore::SetInt("secured_data_gold", -25);
    // These are the characters the file's own form depends on: a tab parts the fields, a line
    // break ends an entry, a backslash starts an escape. Unescaped, they would break the entry
    // apart.
    SettingsStore::SetString("note", "tab\there\nnew line \\ back\r");
    SettingsStore::SetInt("", 7);  // any key will do, the empty one too
    // Without this the values below could come from memory and would say nothing about the disk.
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("secured_data_gold"), -25);
    EXPECT_EQ(SettingsStore::GetString("note"), "tab\there\nnew line \\ back\r");
    EXPECT_EQ(SettingsStore::GetInt(""), 7);
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKindAtATime) {
    SettingsStore::SetInt("k", 3);
    // The other kind is not converted: the number 3 read as text gives the default, not "3".
    EXPECT_EQ(SettingsStore::GetString("k", "def"), "def");
    SettingsStore::SetString("k", "text");
    // Storing the text removed the number. The default -1 tells a missing integer from a stored 3
    // and from the plain 0.
    EXPECT_EQ(SettingsStore::GetInt("k", -1), -1);
    EXPECT_EQ(SettingsStore::GetString("k"), "text");
}

TEST_F(SettingsStoreTest, DeletionsLastToo) {
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::DeleteKey("a");
    // Deleting a key that is not there does nothing, and the other keys stay.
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
        // Making a TempFolder also makes it the data folder, so the Reload below turns to a folder
        // without settings and is_played falls back to 0.
        harness::TempFolder other;
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("is_played"), 0);
        SettingsStore::SetInt("is_played", 5);
        // The folder has to be set before Reload, as the next read goes to whichever is in force.
        // Finding 1 again shows that the 5 went to the other folder only.
        engine::DataFolder::Set(folder.Path());
        SettingsStore::Reload();
        EXPECT_EQ(SettingsStore::GetInt("is_played"), 1);
    }
}

// One way for settings.txt to be damaged, with the keys that must survive it.
struct DamagedSettings {
    const char* what;
    std::string text;
    std::vector<std::string> kept;  // the keys still read
};

// A whole file of two settings, and ways it goes wrong.
const std::string kWhole = SettingsFile::Format({{"is_played", 1}, {"secured_data_gold", 13668}});
// Built from kWhole, which must stay above it in this file to be initialised first. The cut number
// leaves "136" of 13668, which would still read as an integer, yet the unfinished line is dropped.
// With 99999 both lines are well formed and both keys are kept; only the end line gives the change
// away.
const DamagedSettings kDamaged[] = {
    {"empty", "", {}},
    {"cut after a line", kWhole.substr(0, kWhole.find("int\tsecured")), {"is_played"}},
    {"cut inside a number", kWhole.substr(0, kWhole.find("13668") + 3), {"is_played"}},
    {"a changed value",
     std::string(kWhole).replace(kWhole.find("13668"), 5, "99999"),
     {"is_played", "secured_data_gold"}},
    {"a line that is not a setting",
     "# Tumbleton settings\nint\tis_played\t1\nbroken line\nint\tgold\ttwelve\n",
     {"is_played"}},
};

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndItsGoodLinesAreWrittenBackAtOnce) {
    for (const auto& c : kDamaged) {
        // Drops the settings of the case before, so that the HasKey below is the first to read the
        // new file. The copies that case put aside are removed too, or the count of exactly one
        // would fail.
        SettingsStore::Reload();
        for (const auto& copy : engine::AtomicFile::CopiesAside(folder.File("settings.txt")))
            std::filesystem::remove(copy);
        folder.Write("settings.txt", c.text);
        engine::Log::Clear();
        EXPECT_FALSE(SettingsStore::HasKey("never"));  // loads
        EXPECT_TRUE(engine::Log::Contains("settings.txt is damaged")) << c.what;
        const auto copies = engine::AtomicFile::CopiesAside(folder.File("settings.txt"));
        ASSERT_EQ(copies.size(), 1u) << c.what;
        // The copy holds the damaged bytes exactly as they were, even for the empty file.
        EXPECT_EQ(engine::AtomicFile::Read(copies[0]), c.text) << c.what;

        // The next start, with no write in between, reads the same good lines from a whole file.
        SettingsStore::Reload();
        // Reload itself reads nothing, so clearing here still comes before the second load, and a
        // "damaged" line found below could only be from that load.
        engine::Log::Clear();
        for (const char* key : {"is_played", "secured_data_gold"}) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            EXPECT_EQ(SettingsStore::HasKey(key), kept) << c.what << ": " << key;
        }
        // Whole again means that the repair was written with its end line, not just held in
        // memory.
        EXPECT_TRUE(SettingsFile::Parse(folder.Read("settings.txt")).whole) << c.what;
        EXPECT_FALSE(engine::Log::Contains("damaged")) << c.what;
    }
    EXPECT_EQ(SettingsStore::GetInt("is_played"), 1);
}

TEST_F(SettingsStoreTest, AFolderInItsPlaceIsMovedAsideAndSettingsAreSavedAgain) {
    std::filesystem::create_directory(folder.File("settings.txt"));
    // The store loads before it writes, so this one call finds the folder, moves it aside and then
    // saves the setting as a file.
    SettingsStore::SetInt("effect", 1);
    EXPECT_TRUE(engine::Log::Contains("settings.txt is a folder; moving it aside"));
    SettingsStore::Reload();
    EXPECT_EQ(SettingsStore::GetInt("effect"), 1);
}

TEST_F(SettingsStoreTest, AFileTheSystemWillNotLetUsReadIsNeverWrittenOver) {
    folder.Write("settings.txt", kWhole);
    // The error has to be in force during SetInt, whose load then fails. The store does not know
    // what the file holds, so writing its own few settings would destroy the rest: it neither
    // writes nor puts the file aside.
    engine::AtomicFile::SetReadErrorForTests(EACCES);
    SettingsStore::SetInt("secured_data_gold", 5);
    engine::AtomicFile::SetReadErrorForTests(0);
    EXPECT_EQ(folder.Read("settings.txt"), kWhole);
    EXPECT_TRUE(engine::AtomicFile::CopiesAside(folder.File("settings.txt")).empty());
    EXPECT_TRUE(engine::Log::Contains("Permission denied; it is kept as it is"));
}

TEST_F(SettingsStoreTest, TheLogQuotesABoundedExcerptOfAFileThatIsNoSettings) {
    std::string passwd;
    // About 6,800 bytes in 100 lines, none of them a setting, so a log that quoted them all would
    // go far beyond the limit of 1,500.
    for (int i = 0; i < 100; ++i)
        passwd +=
            "user" + std::to_string(i) + ":x:1000:1000:A very long name of a user,,,:/home/user:/bin/sh\n";
    folder.Write("settings.txt", passwd);
    // Called only to make the store load the file.
    SettingsStore::HasKey("x");
    size_t logged = 0;
    for (const auto& line : engine::Log::Lines())
        if (line.find("settings.txt") != std::string::npos) logged += line.size();
    EXPECT_LT(logged, 1500u);
    // 100 bad lines less the 96 summed up here leaves 4 reported one by one.
    EXPECT_TRUE(engine::Log::Contains("and 96 more lines that are not settings"));
}

TEST(SettingsFile, FormatsOneEscapedEntryALineWithAnEndLineAndParsesItBack) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // literal with a minus sign would have a wider type. The entries are given out of order; the
    // text below has them sorted by key.
    SettingsFile::Entries entries{{"b key", 1}, {"a\tkey", std::string("x\\y\nz")}, {"n", -2147483647 - 1}};
    const std::string text = SettingsFile::Format(entries);
    const std::string lines =
        "# Tumbleton settings\nstr\ta\\tkey\tx\\\\y\\nz\nint\tb key\t1\nint\tn\t-2147483648\n";
    // Asserted, not just expected: the substr below needs the text to be at least this long.
    ASSERT_TRUE(text.starts_with(lines));
    EXPECT_TRUE(text.substr(lines.size()).starts_with("# end 3 ")) << text;
    const auto parsed = SettingsFile::Parse(text);
    EXPECT_TRUE(parsed.whole);
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.entries, entries);
    // No settings at all still gives a whole file, unlike a file of zero bytes, which the store
    // reports as damaged.
    EXPECT_TRUE(SettingsFile::Parse(SettingsFile::Format({})).whole);
}

TEST(SettingsFile, RefusesLinesOutOfFormAndKeepsTheRest) {
    // In turn: a number too big for an int, none at all, one with a letter after it, a missing
    // field, one field too many, an unknown escape, a backslash with nothing after it, and an
    // unknown kind.
    for (const char* line : {"int\tk\t99999999999", "int\tk\t", "int\tk\t1x", "str\tk", "str\tk\tv\textra",
                             "str\tk\tbad\\escape", "str\tk\tends\\", "flt\tk\t1.5"}) {
        const auto parsed = SettingsFile::Parse("int\tgood\t1\r\n\n# note\n" + std::string(line) + "\n");
        EXPECT_FALSE(parsed.whole) << line;
        EXPECT_TRUE(parsed.errors.at(0).starts_with("line 4 is not a setting")) << line;
        EXPECT_EQ(parsed.entries, (SettingsFile::Entries{{"good", 1}})) << line;  // CRLF and comments
    }
}

}  // namespace
