// The enciphered data store "game_secure_data.xml" beside the plain one.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/AssetFolder.h"
#include "profile/ProfileTest.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/SecureDataManager.h"
#include "profile/utils/Security.h"

using namespace tumbleton;

namespace {

using Tessel::Utils::DataManager;
using Tessel::Utils::SecureDataManager;
using Tessel::Utils::Security;

constexpr const char* kFile = "game_secure_data.xml";

// Asks for the instance on each use, so that no test carries a reference across Restart().
SecureDataManager& Secure() {
    return SecureDataManager::instance();
}

// The pass phrase comes from the shipped configuration unless a test says otherwise.
class SecureDataManagerTest : public ProfileTest {
protected:
    // Points the asset folder at the shipped files, where the configured pass phrase is found.
    // WithoutAPassPhraseTheFileIsLeftAlone replaces this folder with one that has no such setting.
    void SetUp() override { engine::AssetFolder::Set(TUMBLETON_ASSET_DIR); }
    // Keeps the variable unset at the start of each test; a value from the surrounding environment
    // would take the place of the shipped phrase and change the expected bytes.
    harness::ScopedEnv key{"TUMBLETON_SECURITY_KEY", std::nullopt};
};

TEST_F(SecureDataManagerTest, TheShippedPassPhraseIsAConfigurationSetting) {
    // Three sources in rising order of precedence: the configuration, the environment variable,
    // and the phrase given to SetSecurityKey.
    EXPECT_EQ(SecureDataManager::SECURITY_KEY(), "Qz7rTk2WpX");
    ::setenv("TUMBLETON_SECURITY_KEY", "FromTheEnv1", 1);
    // The variable is read after a restart here, while the override below holds at once.
    Restart();
    EXPECT_EQ(SecureDataManager::SECURITY_KEY(), "FromTheEnv1");
    SecureDataManager::SetSecurityKey("Override99");
    EXPECT_EQ(SecureDataManager::SECURITY_KEY(), "Override99");
}

TEST_F(SecureDataManagerTest, TheFileIsTheEncipheredJsonOnOneLine) {
    Secure().AddInt("current_avatar", 13);
    // The stored name gets the suffix _intdata, which makes the JSON 29 bytes long. Padding brings
    // it to 32, four cipher blocks, and Base64 writes those as 44 characters with no line break.
    EXPECT_EQ(folder->Read(kFile), "dH/QWPNQ3nWw4g2MVz4W818lGzSAMdDWsb51J6cYA8k=");
    EXPECT_EQ(Security::Decrypt(folder->Read(kFile), "Qz7rTk2WpX"), R"({"current_avatar_intdata":13})");
}

TEST_F(SecureDataManagerTest, EntriesSurviveARestartAndTheSameEntriesGiveTheSameFile) {
    Secure().AddString("name", "Ann");
    Secure().AddIntToList("owned", 3);
    const std::string first = folder->Read(kFile);
    Restart();
    EXPECT_EQ(Secure().GetString("name"), "Ann");
    EXPECT_EQ(Secure().GetIntList("owned"), (std::vector<std::int32_t>{3}));
    // Setting a name that exists keeps its place among the members, and the cipher adds nothing
    // random, so the file must match byte for byte.
    Secure().AddString("name", "Ann");  // rewritten with the same entries
    EXPECT_EQ(folder->Read(kFile), first);
}

TEST_F(SecureDataManagerTest, ThePlainStoreKeepsItsOwnEntriesAndFile) {
    // Both stores use the name current_level, with different values, so a shared map or a shared
    // file would show up as a wrong number.
    DataManager::instance().AddInt("current_level", 2);
    Secure().AddInt("current_level", 9);
    DataManager::instance().AddInt("current_exp", 5);
    EXPECT_EQ(folder->Read("game_data.xml"), R"({"current_level_intdata":2,"current_exp_intdata":5})");
    EXPECT_EQ(DataManager::instance().FilePath(), folder->File("game_data.xml"));
    EXPECT_EQ(Secure().FilePath(), folder->File(kFile));
    Restart();
    EXPECT_EQ(DataManager::instance().GetInt("current_level"), 2);
    EXPECT_EQ(Secure().GetInt("current_level"), 9);
    // The default of -1 comes back because current_exp was added to the plain store alone.
    EXPECT_EQ(Secure().GetInt("current_exp", -1), -1);
}

TEST_F(SecureDataManagerTest, TheLogNamesTheFileButNotItsSecrets) {
    Secure().AddString("secret", "hunter2");
    Restart();
    EXPECT_FALSE(engine::Log::Contains("Qz7rTk2WpX"));  // saving names no pass phrase
    // Cleared after the save has been checked, so that the lines below can come only from loading
    // the file again.
    engine::Log::Clear();
    // The first use after the restart loads the file, which is what writes the log lines checked
    // next.
    EXPECT_EQ(Secure().GetString("secret"), "hunter2");
    EXPECT_TRUE(engine::Log::Contains(folder->File(kFile).string()));
    EXPECT_FALSE(engine::Log::Contains("hunter2"));
    EXPECT_FALSE(engine::Log::Contains("Qz7rTk2WpX"));  // nor the pass phrase
}

TEST_F(SecureDataManagerTest, AFileUnderAnotherPassPhraseIsKeptAsideAndTheStoreStartsEmpty) {
    SecureDataManager::SetSecurityKey("SomeOther1");
    Secure().AddInt("coins", 40);
    const std::string foreign = folder->Read(kFile);
    // Takes the override away, so after the restart the shipped phrase is tried on a file written
    // under the other one.
    SecureDataManager::SetSecurityKey(std::nullopt);
    Restart();
    engine::Log::Clear();
    EXPECT_EQ(Secure().GetInt("coins", -1), -1);
    // This is the start of the text that Security::Decrypt returns in place of the plain text when
    // it fails.
    EXPECT_TRUE(engine::Log::Contains("Wrong Input. "));
    // Exactly one copy, with its bytes untouched, so the entries can still be read under the right
    // phrase.
    EXPECT_EQ(Aside(kFile), std::vector<std::string>{foreign});
    Secure().AddInt("coins", 1);
    // Only the new entry is in the file: the store began empty and did not merge anything from the
    // copy set aside.
    EXPECT_EQ(Security::Decrypt(folder->Read(kFile), "Qz7rTk2WpX"), R"({"coins_intdata":1})");
}

TEST_F(SecureDataManagerTest, WithoutAPassPhraseTheFileIsLeftAlone) {
    Secure().AddInt("coins", 40);
    const std::string saved = folder->Read(kFile);
    engine::AssetFolder::Set(folder->Path());  // a configuration without secure.json
    Restart();
    engine::Log::Clear();
    EXPECT_EQ(Secure().GetInt("coins", -1), -1);
    EXPECT_TRUE(engine::Log::Contains("no pass phrase is configured"));
    Secure().AddInt("coins", 2);  // kept in memory, but no error text replaces the file
    EXPECT_EQ(folder->Read(kFile), saved);
    // Without a phrase nothing can be said about the file, so it is not treated as damaged and
    // stays in its place.
    EXPECT_TRUE(Aside(kFile).empty());
}

TEST_F(SecureDataManagerTest, AFileThatIsNoSaveIsSetAsideAndNoDecipheredTextReachesTheLog) {
    const std::string key = "Qz7rTk2WpX";
    // An empty file, bytes that are not Base64, and three texts that decipher well but are no
    // save. The second gives its length of 10 because two zero bytes end it. The word SECRET marks
    // the deciphered text that must stay out of the log.
    const std::string bad[] = {
        "",
        std::string("\x89PNG\r\n\x1a\n\0\0", 10),
        Security::Encrypt("[\"SECRET-ONE\"]", key),                // deciphers to no object
        Security::Encrypt("{\"a_stringdata\":\"SECRET-TWO", key),  // deciphers to a cut text
        Security::Encrypt("{\"a_intdata\":SECRET-THREE}", key),    // deciphers to a bad token
    };
    for (const auto& text : bad) {
        // The store has to forget its entries before the next bad file is written, or it would not
        // load that file on the next use.
        Restart();
        engine::Log::Clear();
        folder->Write(kFile, text);
        EXPECT_EQ(Secure().ToJsonString(), "{}");
        // Copies from earlier passes of the loop stay, so the newest one is compared, which is the
        // last in the list.
        EXPECT_EQ(Aside(kFile).back(), text);
        for (const auto& line : engine::Log::Lines())
            EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_TRUE(engine::Log::Contains("game_secure_data.xml")) << text;
    }
}

}  // namespace
