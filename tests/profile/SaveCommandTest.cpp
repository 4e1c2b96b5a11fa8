// `tumbleton save show|encrypt|decrypt`.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "ProfileTest.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/WriteBatch.h"
#include "profile/Attributes.h"
#include "profile/SaveCommand.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/SecureDataManager.h"
#include "profile/utils/Security.h"

using namespace tumbleton;

namespace {

using Tessel::Utils::DataManager;
using Tessel::Utils::SecureDataManager;
using Tessel::Utils::Security;

// Runs RunSaveCommand in-process with an argument vector and string streams, then checks the exit
// code and the text of both streams. A test prepares the fixture's data folder either through the
// game's own stores or by writing raw files, and then runs show, encrypt or decrypt on it. The
// expected exit codes are 0 for success, 1 for work that failed and 2 for a wrong command line.
// Many tests also look at the folder afterwards, because show must leave it as it found it and the
// other commands may write only where --out allows.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class SaveCommandTest : public ProfileTest {
protected:
    void SetUp() override { engine::AssetFolder::Set(TUMBLETON_ASSET_DIR); }
    // The tests that give no pass phrase expect the game's built-in one, such as the fixed cipher
    // text further down, so a value set in the shell that runs the tests must not reach them.
    harness::ScopedEnv key{"TUMBLETON_SECURITY_KEY", std::nullopt};

    // Takes the words by value because argv needs writable char pointers. The pointers lead into
    // the strings of this copy, so the vector must not change between filling argv and the call.
    // Unlike the argv of main, this one has no null pointer at its end, so only argc tells where
    // it stops.
    static Outcome Run(std::vector<std::string> words, const std::string& input = "") {
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = RunSaveCommand(static_cast<int>(argv.size()), argv.data(), in, out, err);
        return {code, out.str(), err.str()};
    }

    // Names the fixture's folder on the command line, so the command works on the same files as
    // the stores of the test. Extra words go last, after the complete --data-dir pair.
    Outcome Show(std::vector<std::string> extra = {}) const {
        std::vector<std::string> words{"save", "show", "--data-dir", folder->Path().string()};
        words.insert(words.end(), extra.begin(), extra.end());
        return Run(words);
    }
};

TEST_F(SaveCommandTest, ShowListsEveryStoreOfTheDataFolder) {
    // Avatar 13 is made current but never bought. The expected text therefore has it in the avatar
    // line while the bought list holds 3 alone, which shows that the two are read separately.
    DataManager::instance().AddInt("current_avatar", 13);
    DataManager::instance().AddIntToList("purchased_avatars", 3);
    DataManager::instance().AddString("note", "caf\xC3\xA9");
    SecureDataManager::instance().AddBool("tutorial", true);
    engine::SettingsStore::SetInt("background_music", 0);
    engine::SettingsStore::SetString("name", "Ann");

    const auto result = Show();
    EXPECT_EQ(result.code, 0) << result.err;
    // Comparing the whole output, not parts of it, pins the order of the sections, the indentation
    // and the full entry names with their type suffixes. The settings entries carry no suffix. The
    // setting background_music = 0 appears twice: as "music off" in the profile and raw under
    // settings.txt.
    EXPECT_EQ(result.out, "Data folder: " + folder->Path().string() +
                              "\n"
                              "Profile:\n"
                              "  level 1, experience 0 of 500\n"
                              "  gold 0, gems 0, high score 0\n"
                              "  avatar 13 (Farmer), item 5 (Basket)\n"
                              "  bought avatars: 3 (Hen)\n"
                              "  bought items: none\n"
                              "  music off, effects on, vibration on, notifications off\n"
                              "  intro seen: no, Facebook: no\n"
                              "game_data.xml:\n"
                              "  current_avatar_intdata = 13\n"
                              "  purchased_avatars_int_list = [3]\n"
                              "  note_stringdata = \"caf\\u00e9\"\n"
                              "game_secure_data.xml:\n"
                              "  tutorial_booldata = true\n"
                              "settings.txt:\n"
                              "  background_music = 0\n"
                              "  name = \"Ann\"\n");
}

TEST_F(SaveCommandTest, ShowPrintsTheProfileAsItsStoresHoldIt) {
    Attributes::PurchaseAvatar(4);
    Attributes::PurchaseAvatar(10);
    Attributes::PurchaseItem(2);
    Attributes::ActiveAvatar(4);
    Attributes::ActiveItem(2);
    // A fresh profile is at level 1, so two level-ups give level 3. The experience target moves
    // with the level: 500 at level 1 in the test above, 506 here.
    Attributes::SetLevelUp();
    Attributes::SetLevelUp();
    Attributes::SetCurrentExp(199);
    Attributes::AddGold(40);
    Attributes::AddGem(2);
    Attributes::SetHighScore(25000);
    Attributes::SetBackgroundMusic(Attributes::IS_OFF);
    Attributes::SetEffect(Attributes::IS_ON);
    Attributes::SetNotification(7);  // stored as passed, shown as it is
    Attributes::SetPlayed();
    const auto result = Show();
    EXPECT_EQ(result.code, 0) << result.err;
    const std::string profile =
        "Profile:\n"
        "  level 3, experience 199 of 506\n"
        "  gold 40, gems 2, high score 25000\n"
        "  avatar 4 (Sheep), item 2 (Bottle)\n"
        "  bought avatars: 4 (Sheep), 10 (Monkey)\n"
        "  bought items: 2 (Bottle)\n"
        "  music off, effects on, vibration on, notifications 7\n"
        "  intro seen: yes, Facebook: no\n";
    // The block is searched for as one string, so its lines must follow each other exactly, while
    // the store listings after it are left to the test above.
    EXPECT_NE(result.out.find(profile), std::string::npos) << result.out;

    // An id that the catalogue does not know is shown alone (the item look-up's fallback is not shown).
    Attributes::ActiveItem(42);
    // The line break right after 42 is part of the search text: a name in brackets after the id
    // would make the search fail.
    EXPECT_NE(Show().out.find("avatar 4 (Sheep), item 42\n"), std::string::npos);
}

TEST_F(SaveCommandTest, ShowOfAFreshFolderFindsNoFiles) {
    const auto result = Show();
    // Stores without a file are normal before the first save, so this counts as success. A missing
    // folder, tested below, does not.
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.out.find("game_data.xml: no file"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("game_secure_data.xml: no file"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("settings.txt: no file"), std::string::npos) << result.out;
}

TEST_F(SaveCommandTest, ShowReportsDamageAndChangesNothing) {
    // The closing brace is missing, so the reader runs out of text.
    folder->Write("game_data.xml", R"({"current_level_intdata":3)");
    // Enciphered with another pass phrase than the one in force, so the file is sound but cannot
    // be opened without --key.
    folder->Write("game_secure_data.xml", Security::Encrypt(R"({"a_intdata":1})", "SomeOther1"));
    const auto result = Show();
    // Damage makes the command fail, yet the report still goes to the normal output and covers
    // both files: the first bad one does not end the listing.
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("game_data.xml: not a save: JSON: unexpected end of input"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("game_secure_data.xml: cannot be deciphered: Wrong Input. "), std::string::npos)
        << result.out;
    // Loading this file through DataManager would move it aside. The command must not do that, so
    // the file keeps its text and no copy appears beside it.
    EXPECT_EQ(folder->Read("game_data.xml"), R"({"current_level_intdata":3)");
    EXPECT_TRUE(Aside("game_data.xml").empty());

    // The right pass phrase opens it.
    std::filesystem::remove(folder->File("game_data.xml"));
    // With the damaged file removed above, the exit code depends on the enciphered file alone.
    const auto withKey = Show({"--key", "SomeOther1"});
    EXPECT_EQ(withKey.code, 0);
    EXPECT_NE(withKey.out.find("  a_intdata = 1\n"), std::string::npos) << withKey.out;
}

// A save a failed write or a stop left unfinished is not shown as final: the journal is named, and the
// files are shown as the next start will leave them.
TEST_F(SaveCommandTest, ShowTellsOfAnUnfinishedSaveAndShowsWhatTheNextStartLeaves) {
    folder->Write("game_data.xml", R"({"current_level_intdata":3})");
    // The journal pairs file names with their complete new contents. It raises the level from 3 to
    // 9 and brings a settings.txt that the test has not put in the folder.
    folder->Write(".journal",
                  engine::WriteBatch::JournalText(
                      {{"game_data.xml", R"({"current_level_intdata":9})"},
                       {"settings.txt", engine::SettingsFile::Format({{"secured_data_gold", 70}})}}));
    const auto result = Run({"save", "show", "--data-dir", folder->Path().string()});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.out.find("Unfinished save: .journal holds game_data.xml, settings.txt"),
              std::string::npos)
        << result.out;
    // Level 9 and gold 70 can come only from the journal, as the file on disk still says level 3.
    EXPECT_NE(result.out.find("level 9,"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("gold 70,"), std::string::npos) << result.out;
    EXPECT_EQ(folder->Read("game_data.xml"), R"({"current_level_intdata":3})");  // only shown

    // A journal that cannot be parsed contributes nothing, so the profile falls back to level 3
    // from the file itself.
    folder->Write(".journal", "torn");
    const auto torn = Run({"save", "show", "--data-dir", folder->Path().string()});
    EXPECT_NE(torn.out.find(".journal cannot be read; the next start keeps it aside"), std::string::npos);
    EXPECT_NE(torn.out.find("level 3,"), std::string::npos) << torn.out;
}

TEST_F(SaveCommandTest, ShowOfAMissingFolderFailsWithoutCreatingIt) {
    const auto missing = folder->Path() / "nowhere";
    const auto result = Run({"save", "show", "--data-dir", missing.string()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("no such folder"), std::string::npos);
    // Looking at a mistyped path must not leave an empty data folder behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SaveCommandTest, EncryptAndDecryptConvertAsTheGameDoes) {
    // The spaces in this input are gone after the round trip below, which returns the compact
    // form.
    const auto encrypted = Run({"save", "encrypt"}, R"({ "current_avatar_intdata" : 13 })");
    EXPECT_EQ(encrypted.code, 0) << encrypted.err;
    // The exact text is pinned because saves must stay readable: a change of cipher, built-in pass
    // phrase or encoding would show here. The line break is added on output and is not part of the
    // cipher text.
    EXPECT_EQ(encrypted.out, "dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k=\n");

    folder->Write("secure.txt", "dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k=");
    const auto decrypted = Run({"save", "decrypt", folder->File("secure.txt").string()});
    EXPECT_EQ(decrypted.code, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, "{\"current_avatar_intdata\":13}\n");

    const auto otherKey =
        Run({"save", "decrypt", "--key", "SomeOther1"}, "dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k=");
    // Asks only that the wrong pass phrase does not yield the original text, and leaves open how
    // the command reports it.
    EXPECT_NE(otherKey.out, decrypted.out);
}

TEST_F(SaveCommandTest, AnEncryptedFileWrittenWithOutIsOneTheGameReads) {
    folder->Write("edited.json", "{\"name_stringdata\":\"Jos\xC3\xA9\",\"coins_intdata\":12}\n");
    const auto result = Run({"save", "encrypt", folder->File("edited.json").string(), "--out",
                             folder->File("game_secure_data.xml").string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // This is the test's first use of the store, after the file is in place, so the values come
    // from what the command wrote.
    EXPECT_EQ(SecureDataManager::instance().GetInt("coins"), 12);
    EXPECT_EQ(SecureDataManager::instance().GetString("name"), "Jos\xC3\xA9");  // not "Jos?"
}

// Deciphered text goes to a file of the user's alone, and never over a save: only the enciphered save
// itself may be made anew by `save encrypt --out`.
TEST_F(SaveCommandTest, DecipheredOutputIsPrivateAndNoOutputLandsOnASave) {
    DataManager::instance().AddInt("current_level", 4);
    const std::string save = folder->Read("game_data.xml");
    const std::string cipher = Security::Encrypt("{\"a_intdata\":1}", "Qz7rTk2WpX");
    // With the mask at 0, the mode of the new file is the one the command asks for. Under a mask
    // such as 077 a file requested as 0666 would also end up 0600 and the check would prove
    // nothing. The mask is put back before the first ASSERT, which could otherwise leave the test
    // early and keep it at 0 for later tests.
    const mode_t mask = ::umask(0);
    const auto plain = Run({"save", "decrypt", "--out", folder->File("plain.json").string()}, cipher);
    ::umask(mask);
    ASSERT_EQ(plain.code, 0) << plain.err;
    struct stat st {};
    ASSERT_EQ(::stat(folder->File("plain.json").c_str(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const char* name : {"game_data.xml", "settings.txt", ".journal"}) {
        const auto result = Run({"save", "decrypt", "--out", folder->File(name).string()}, cipher);
        EXPECT_EQ(result.code, 1) << name;
        EXPECT_NE(result.err.find("is one of the files the game keeps saves in"), std::string::npos)
            << result.err;
    }
    EXPECT_EQ(folder->Read("game_data.xml"), save);
}

TEST_F(SaveCommandTest, InputThatCannotBeConvertedFails) {
    // Valid JSON, but an array: a save has to be an object.
    const auto notJson = Run({"save", "encrypt"}, "[1,2]");
    EXPECT_EQ(notJson.code, 1);
    EXPECT_NE(notJson.err.find("not a JSON object"), std::string::npos);
    const auto notCipher = Run({"save", "decrypt"}, "plain text");
    EXPECT_EQ(notCipher.code, 1);
    EXPECT_NE(notCipher.err.find("Wrong Input. "), std::string::npos);
    const auto missing = Run({"save", "decrypt", folder->File("none.xml").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
    // The folder "no" does not exist, so the output file cannot be created.
    const auto unwritable =
        Run({"save", "encrypt", "--out", (folder->Path() / "no" / "file").string()}, "{}");
    EXPECT_EQ(unwritable.code, 1);
}

TEST_F(SaveCommandTest, OptionsTakeTheirValueAsTheGamesOwnDo) {
    DataManager::instance().AddInt("current_level", 4);
    const auto result = Run({"save", "show", "--data-dir=" + folder->Path().string()});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.out.find("level 4,"), std::string::npos) << result.out;
    const auto encrypted = Run({"save", "encrypt", "--key=SomeOther1"}, "{}");
    // Enciphering the same text with the same pass phrase gives the same result, so the two can be
    // compared directly.
    EXPECT_EQ(encrypted.out, Security::Encrypt("{}", "SomeOther1") + "\n");
}

TEST_F(SaveCommandTest, ThePassPhraseComesFromAKeyFileOrTheEnvironmentAndKeyWarns) {
    const std::string cipher = Security::Encrypt("{}", "SomeOther1");
    // Only the first line counts, without its Windows line ending. If the "\r" stayed, the pass
    // phrase would be a different one and the text would not decipher to "{}".
    folder->Write("key.txt", "SomeOther1\r\nanything after the first line\n");
    const auto fromFile = Run({"save", "decrypt", "--key-file", folder->File("key.txt").string()}, cipher);
    EXPECT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, "{}\n");
    EXPECT_EQ(fromFile.err, "");

    ::setenv("TUMBLETON_SECURITY_KEY", "SomeOther1", 1);
    Restart();  // the configured pass phrase is looked up again
    const auto fromEnvironment = Run({"save", "decrypt"}, cipher);
    ::unsetenv("TUMBLETON_SECURITY_KEY");
    EXPECT_EQ(fromEnvironment.out, "{}\n");

    const auto onTheCommandLine = Run({"save", "decrypt", "--key", "SomeOther1"}, cipher);
    EXPECT_EQ(onTheCommandLine.out, "{}\n");
    // The warning goes to the error stream, so the normal output holds just the JSON and can still
    // be piped on.
    EXPECT_NE(onTheCommandLine.err.find("warning: --key shows the pass phrase"), std::string::npos);

    folder->Write("empty.txt", "\n");
    for (const char* bad : {"empty.txt", "missing.txt"}) {
        const auto result = Run({"save", "decrypt", "--key-file", folder->File(bad).string()}, cipher);
        // An empty or missing key file is a failure of the work, code 1, while an empty value
        // given to --key itself is a usage mistake, code 2, as the next test has it.
        EXPECT_EQ(result.code, 1) << bad;
        EXPECT_NE(result.err.find("key file"), std::string::npos) << bad;
        EXPECT_EQ(result.err.find("SomeOther1"), std::string::npos) << bad;
    }
}

TEST_F(SaveCommandTest, UsageMistakesExitWithTwo) {
    // Each entry breaks one rule: an option without a value or with an empty one, an option of
    // another subcommand, one given twice, two sources for the pass phrase, or too many words.
    const std::vector<std::vector<std::string>> mistakes = {
        {"save"},
        {"save", "wipe"},
        {"save", "show", "extra"},
        {"save", "show", "--out", "x"},
        {"save", "encrypt", "--key"},
        {"save", "decrypt", "--key", ""},
        {"save", "show", "--data-dir", ""},
        {"save", "decrypt", "a", "b"},
        {"save", "decrypt", "--data-dir", "x"},
        {"save", "show", "--data-dir=a", "--data-dir=b"},
        {"save", "decrypt", "--key", "K", "--key-file", "f"},
    };
    for (const auto& words : mistakes) {
        const auto result = Run(words);
        EXPECT_EQ(result.code, 2) << words.back();
        EXPECT_NE(result.err.find("usage: tumbleton save"), std::string::npos) << words.back();
    }
    // Help that was asked for is a success and goes to the normal output. The same usage text
    // after a mistake goes to the error stream.
    const auto help = Run({"save", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: tumbleton save show"), std::string::npos);
}

}  // namespace
