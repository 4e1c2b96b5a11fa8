// The keyed data store and its file "game_data.xml".

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/device/AtomicFile.h"
#include "platform/device/SaveHealth.h"
#include "profile/ProfileTest.h"
#include "profile/utils/DataManager.h"

using namespace tumbleton;

namespace {

using Tessel::Utils::DataManager;
using Tessel::Utils::JsonValue;

// Checks the store by comparing the exact text of game_data.xml and the values the typed accessors
// return. The store loads the file on its first use after a start and then works from memory,
// writing the whole file again on a change. A test that plants a file must therefore do so before
// it touches the store, or call Restart() first. The later tests cover files that cannot be
// parsed, read, moved or replaced, where the main rule is that the player's old data is never
// lost.
constexpr const char* kFile = "game_data.xml";

// The first call after a start or Restart() is the one that loads the file, so even a bare Store()
// with its result unused has an effect.
DataManager& Store() {
    return DataManager::instance();
}

class DataManagerTest : public ProfileTest {
protected:
    // Reads the file from disk and not through the store, so it shows what was really written.
    std::string File() const { return folder->Read(kFile); }
};

TEST_F(DataManagerTest, FreshInstallReadsDefaultsAndTheFirstWriteCreatesTheFile) {
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    // Reading with a default must not create the file; only a write does.
    EXPECT_FALSE(folder->Exists(kFile));
    EXPECT_TRUE(engine::Log::Contains("Error: " + folder->File(kFile).string() + "not existed!!!!!!"));

    Store().AddInt("current_avatar", 13);
    EXPECT_EQ(File(), R"({"current_avatar_intdata":13})");
}

TEST_F(DataManagerTest, AFinishedRoundLeavesExactlyThisFile) {
    Store().AddInt("current_avatar", 13);
    Store().AddIntToList("purchased_avatars", 3);
    Store().AddIntToList("purchased_avatars", 7);
    Store().AddInt("current_high_score", 25000);
    Store().AddInt("current_exp", 25);
    Store().AddInt("current_avatar", 13);  // re-equipping keeps the member's place
    // Members stand in the order of their first insertion, without spaces or a final line break.
    EXPECT_EQ(File(), R"({"current_avatar_intdata":13,"purchased_avatars_int_list":[3,7],)"
                      R"("current_high_score_intdata":25000,"current_exp_intdata":25})");
}

TEST_F(DataManagerTest, ValuesSurviveARestart) {
    Store().AddInt("current_avatar", 13);
    Store().AddListData("purchased_avatars", {3, 7});
    Store().AddBool("seen", true);
    Store().AddString("name", "caf\xC3\xA9");
    Store().AddFloat("volume", 0.1f);
    EXPECT_NE(File().find(R"("name_stringdata":"caf\u00e9")"), std::string::npos) << File();

    Restart();
    // AddInt takes a 32-bit value, but the reader holds whole numbers as 64-bit ones. The typed
    // getters have to accept that form too, or each value would be lost after a restart.
    EXPECT_TRUE(Store().GetObject("current_avatar_intdata")->Is<std::int64_t>());  // as the reader holds it
    EXPECT_EQ(Store().GetInt("current_avatar"), 13);
    EXPECT_EQ(Store().GetIntList("purchased_avatars"), (std::vector<std::int32_t>{3, 7}));
    EXPECT_TRUE(Store().GetBool("seen"));
    EXPECT_EQ(Store().GetString("name"), "caf\xC3\xA9");
    // Compared for exact equality: the digits written for 0.1f must read back as the same float.
    EXPECT_EQ(Store().GetFloat("volume"), 0.1f);
}

TEST_F(DataManagerTest, EachTypedAccessorHasItsOwnEntry) {
    Store().AddInt("x", 1);
    Store().AddBool("x", true);
    // The accessor's suffix is part of the key, so one name can hold a value of each type side by
    // side. A getter of a type that was not written finds nothing and returns its default.
    EXPECT_EQ(File(), R"({"x_intdata":1,"x_booldata":true})");
    EXPECT_EQ(Store().GetInt("x"), 1);
    EXPECT_EQ(Store().GetString("x", "none"), "none");
    EXPECT_EQ(Store().GetFloat("x", -1.0f), -1.0f);
    EXPECT_EQ(Store().GetObject("x"), nullptr);  // GetObject takes the full key
    ASSERT_NE(Store().GetObject("x_booldata"), nullptr);
}

TEST_F(DataManagerTest, ListsKeepOneCopyOfEachValueInTheOrderAdded) {
    Store().AddIntToList("purchased_avatars", 3);
    Store().AddIntToList("purchased_avatars", 7);
    EXPECT_EQ(File(), R"({"purchased_avatars_int_list":[3,7]})");

    // A value already there writes nothing: the file, once removed, stays away.
    std::filesystem::remove(folder->File(kFile));
    Store().AddIntToList("purchased_avatars", 3);
    EXPECT_FALSE(folder->Exists(kFile));
    EXPECT_EQ(Store().GetIntList("purchased_avatars"), (std::vector<std::int32_t>{3, 7}));

    Store().RemoveIntFromList("purchased_avatars", 3);
    // The file comes back with the whole store as held in memory, although it had been deleted
    // before.
    EXPECT_EQ(File(), R"({"purchased_avatars_int_list":[7]})");
}

TEST_F(DataManagerTest, ListsReadBackFromTheFileKeepWorking) {
    Store().AddListData("purchased_items", {2, 4});
    Restart();
    Store().AddIntToList("purchased_items", 4);  // already there after the restart too
    Store().AddIntToList("purchased_items", 1);
    Store().RemoveIntFromList("purchased_items", 2);
    // From [2,4], adding 4 changes nothing, adding 1 gives [2,4,1], and removing 2 leaves [4,1].
    EXPECT_EQ(File(), R"({"purchased_items_int_list":[4,1]})");
    EXPECT_EQ(Store().GetIntList("purchased_items"), (std::vector<std::int32_t>{4, 1}));
}

TEST_F(DataManagerTest, RemovingAnAbsentValueStillRewritesAndCreatesTheList) {
    Store().AddInt("current_item", 5);
    // With the file gone, its return proves that the removal wrote, even though there was nothing
    // to remove. Adding a value that is already present does not write.
    std::filesystem::remove(folder->File(kFile));
    Store().RemoveIntFromList("purchased_items", 2);
    EXPECT_EQ(File(), R"({"current_item_intdata":5,"purchased_items_int_list":[]})");
}

TEST_F(DataManagerTest, ReadingAMissingListWritesNothing) {
    EXPECT_TRUE(Store().GetIntList("purchased_items").empty());
    EXPECT_FALSE(folder->Exists(kFile));
    Store().AddInt("current_exp", 3);
    // Had the read above inserted an empty list, it would be saved here beside current_exp.
    EXPECT_EQ(File(), R"({"current_exp_intdata":3})");
}

TEST_F(DataManagerTest, AListWrittenUnderItsFullKeyIsWhatTheListOperationsSee) {
    Store().AddIntToList("purchased_avatars", 3);  // the list is now mirrored
    Store().AddData("purchased_avatars_int_list", JsonValue::IntList{4, 2});
    EXPECT_EQ(Store().GetIntList("purchased_avatars"), (std::vector<std::int32_t>{4, 2}));
    // 3 was in the first list but not in the one that replaced it. A list operation still working
    // on the old contents would take it for a duplicate and write nothing.
    Store().AddIntToList("purchased_avatars", 3);
    EXPECT_EQ(File(), R"({"purchased_avatars_int_list":[4,2,3]})");
    Store().AddData("purchased_avatars_int_list", 7);  // not a list: the list operations see none
    EXPECT_TRUE(Store().GetIntList("purchased_avatars").empty());
}

TEST_F(DataManagerTest, TheListHandedOutIsTheCallersCopy) {
    Store().AddListData("purchased_avatars", {3});
    auto list = Store().GetIntList("purchased_avatars");
    list.push_back(9);
    EXPECT_EQ(Store().GetIntList("purchased_avatars"), (std::vector<std::int32_t>{3}));
}

TEST_F(DataManagerTest, ClearAllDataForgetsMemoryButNotTheFile) {
    Store().AddInt("current_level", 4);
    Store().ClearAllData();
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    Restart();
    // The level is back after the restart, so ClearAllData neither deleted the file nor wrote an
    // empty one.
    EXPECT_EQ(Store().GetInt("current_level", 1), 4);

    Store().ClearAllData();
    Store().AddInt("current_exp", 8);  // the next write replaces the file with what was written since
    EXPECT_EQ(File(), R"({"current_exp_intdata":8})");
}

TEST_F(DataManagerTest, HandEditedValuesOfOtherKindsReadSafely) {
    folder->Write(kFile, R"({"a_intdata":99999999999,"b_intdata":-99999999999,"c_intdata":null,)"
                         R"("d_intdata":"7","e_floatdata":2,"f_floatdata":null,"g_booldata":1,)"
                         R"("h_stringdata":null,"i_int_list":[1,"x",2.5,3],"j_int_list":5})");
    // Whole numbers outside 32 bits stop at the nearest bound instead of wrapping round.
    EXPECT_EQ(Store().GetInt("a"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Store().GetInt("b"), std::numeric_limits<std::int32_t>::min());
    // A null counts as a present value for integers and strings, giving 0 and "", while a null
    // float below falls back to the default. Text such as "7" is not converted to a number, so the
    // default is returned.
    EXPECT_EQ(Store().GetInt("c", 4), 0);
    EXPECT_EQ(Store().GetInt("d", 4), 4);
    EXPECT_EQ(Store().GetFloat("e"), 2.0f);
    EXPECT_EQ(Store().GetFloat("f", 1.5f), 1.5f);
    // The number 1 is not taken for true.
    EXPECT_FALSE(Store().GetBool("g"));
    EXPECT_EQ(Store().GetString("h", "def"), "");
    // Elements that are not whole numbers are dropped one by one, and 2.5 is not rounded; the rest
    // of the list stays.
    EXPECT_EQ(Store().GetIntList("i"), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(Store().GetIntList("j").empty());
}

// A hand-edited save with numbers in any form JSON allows keeps every entry: whole numbers are the
// integers they name, held at the 32-bit bounds.
TEST_F(DataManagerTest, HandEditedNumbersInEveryJsonFormKeepTheSave) {
    // 1e1 is 10 and 2.5E+3 is 2500, both whole numbers despite their form. The twenty nines and
    // -1e30 do not fit even 64 bits and still end at the 32-bit bounds. In the list, 4e0 counts as
    // 4 and 1.5 is dropped.
    const std::string edited = R"({"current_level_intdata":1e1,"current_exp_intdata":99999999999999999999,)"
                               R"("secured_gold_intdata":-1e30,"current_high_score_intdata":2.5E+3,)"
                               R"("purchased_avatars_int_list":[3,4e0,1.5]})";
    folder->Write(kFile, edited);
    EXPECT_EQ(Store().GetInt("current_level", 1), 10);
    EXPECT_EQ(Store().GetInt("current_exp"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Store().GetInt("secured_gold"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Store().GetInt("current_high_score"), 2500);
    EXPECT_EQ(Store().GetIntList("purchased_avatars"), (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(Aside(kFile).empty());
    // Loading does not tidy up the file: the forms the user typed stay until the next write.
    EXPECT_EQ(File(), edited);
}

TEST_F(DataManagerTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Cut off in the middle of a member name, as an interrupted copy would be. The level before
    // the cut is not salvaged: the store starts empty and the default 1 is returned.
    const std::string truncated = R"({"current_level_intdata":7,"current_exp_int)";
    folder->Write(kFile, truncated);
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    EXPECT_TRUE(engine::Log::Contains("JSON: unexpected end of input"));
    EXPECT_TRUE(engine::Log::Contains("aside"));
    EXPECT_EQ(Aside(kFile), std::vector<std::string>{truncated});

    Store().AddInt("current_level", 2);
    EXPECT_EQ(File(), R"({"current_level_intdata":2})");
    EXPECT_EQ(Aside(kFile), std::vector<std::string>{truncated});

    // A second damaged save the next run finds is kept beside the first, not over it.
    folder->Write(kFile, "second damage");
    Restart();
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    EXPECT_EQ(Aside(kFile), (std::vector<std::string>{truncated, "second damage"}));
}

TEST_F(DataManagerTest, AFileThatIsNotAnObjectGivesAnEmptyStore) {
    for (const char* text : {"[1,2]", "\"text\"", "13", ""}) {
        // Restart() comes before the new text so that the next use of the store loads it, and does
        // not answer from the previous round.
        Restart();
        folder->Write(kFile, text);
        EXPECT_EQ(Store().ToJsonString(), "{}") << text;
        EXPECT_FALSE(folder->Exists(kFile)) << text;
        // The copies pile up over the loop, oldest first, so the last is the one from this round.
        // The empty text is kept as well: an empty file counts as damaged, not as missing.
        EXPECT_EQ(Aside(kFile).back(), text);
    }
}

TEST_F(DataManagerTest, ASaveTheSystemWillNotLetUsReadIsKeptAndNeverWrittenOver) {
    const std::string saved = R"({"current_level_intdata":30})";
    // EACCES is a refused permission, EIO a device error. Neither says that the contents are bad,
    // so the file is not moved aside as a damaged one would be.
    for (const int error : {EACCES, EIO}) {
        folder->Write(kFile, saved);
        Restart();
        engine::AtomicFile::SetReadErrorForTests(error);
        EXPECT_EQ(Store().GetInt("current_level", 1), 1);
        // Reading works again before the write is tried, so what holds the write back is the load
        // that failed earlier, not an error still in force.
        engine::AtomicFile::SetReadErrorForTests(0);
        Store().AddInt("current_level", 2);
        EXPECT_EQ(File(), saved) << error;
        EXPECT_TRUE(Aside(kFile).empty()) << error;
        EXPECT_TRUE(engine::Log::Contains(std::string(std::strerror(error)) + "; it is kept as it is"));
        // As nothing is being saved, the problem has to be available to the rest of the game and
        // not only in the log.
        ASSERT_TRUE(engine::SaveHealth::Problem());
        EXPECT_NE(engine::SaveHealth::Problem()->find("cannot read"), std::string::npos);
    }
}

TEST_F(DataManagerTest, ADamagedSaveThatCannotBeMovedAsideIsNeverWrittenOver) {
    folder->Write(kFile, "damaged");
    engine::AtomicFile::SetMoveAsideErrorForTests(EROFS);
    // This one call first loads the store, where moving the file aside fails with EROFS (read-only
    // file system), and then tries to write.
    Store().AddInt("current_level", 2);
    engine::AtomicFile::SetMoveAsideErrorForTests(0);
    EXPECT_EQ(File(), "damaged");
    EXPECT_TRUE(engine::SaveHealth::Problem());
}

TEST_F(DataManagerTest, FilesThatAreNoSaveAreMovedAsideAsTheyAre) {
    std::filesystem::create_directory(folder->File(kFile));
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    EXPECT_TRUE(engine::Log::Contains("game_data.xml is a folder; moving it aside"));
    // With the folder out of the way the name is free, so saving goes on as usual.
    Store().AddInt("current_level", 2);
    EXPECT_EQ(File(), R"({"current_level_intdata":2})");

    // A link to a device is moved aside as the link; nothing reads from the endless device. (The
    // browser build has no /dev/zero, so the test takes /dev/urandom, which both builds have.)
    Restart();
    std::filesystem::remove(folder->File(kFile));
    std::filesystem::create_symlink("/dev/urandom", folder->File(kFile));
    EXPECT_EQ(Store().GetInt("current_level", 1), 1);
    EXPECT_TRUE(engine::Log::Contains("game_data.xml is not a regular file; moving it aside"));
    // symlink_status looks at the link itself. A plain exists() would follow it to the device and
    // could not tell whether the link is gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder->File(kFile))));
}

TEST_F(DataManagerTest, AByteOrderMarkIsHonoured) {
    folder->Write(kFile, "\xEF\xBB\xBF{\"current_level_intdata\":3}");
    EXPECT_EQ(Store().GetInt("current_level"), 3);
    Restart();
    std::string utf16le = "\xFF\xFE";
    // All characters are ASCII, so a zero byte after each gives UTF-16 in little-endian order,
    // matching the mark FF FE in front.
    for (char c : std::string_view(R"({"a_intdata":4})")) utf16le += {c, '\0'};
    folder->Write(kFile, utf16le);
    EXPECT_EQ(Store().GetInt("a"), 4);
}

TEST_F(DataManagerTest, TheLoadLogsThePathAndABoundedExcerptOfTheText) {
    folder->Write(kFile, R"({"current_level_intdata":3})");
    Store();
    EXPECT_TRUE(engine::Log::Contains(folder->File(kFile).string()));
    EXPECT_TRUE(engine::Log::Contains(R"({"current_level_intdata":3})"));

    Restart();
    // Drops the lines of the first load, so the checks below see only those of the large file.
    engine::Log::Clear();
    folder->Write(kFile, "{\"name_stringdata\":\"" + std::string(1'000'000, 'x') + "\"}");
    EXPECT_EQ(Store().GetString("name").size(), 1'000'000u);
    for (const auto& line : engine::Log::Lines()) EXPECT_LT(line.size(), 400u);
    // The total is 20 bytes up to the opening quote of the value, 1,000,000 letters, and 2 bytes
    // for the closing quote and brace.
    EXPECT_TRUE(engine::Log::Contains("(1000022 bytes in all)"));
}

TEST_F(DataManagerTest, AWriteThatFailsKeepsTheValueInMemoryAndTheOldFile) {
    Store().AddInt("current_level", 2);
    // Replace the file by a folder: the rename over it must fail.
    std::filesystem::remove(folder->File(kFile));
    std::filesystem::create_directory(folder->File(kFile));
    Store().AddInt("current_level", 3);
    EXPECT_EQ(Store().GetInt("current_level"), 3);
    EXPECT_TRUE(engine::Log::Contains("could not save"));
    // The folder stays where it is: moving such things aside belongs to loading, and this store
    // was already loaded when the folder appeared.
    EXPECT_TRUE(std::filesystem::is_directory(folder->File(kFile)));
}

}  // namespace
