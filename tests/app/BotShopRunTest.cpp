// The bot's shopping strategies from the command line: a collector with gold and gems to spare plays
// every avatar and every item of the shop, one after another in price order, so every power is played
// by the suite; a saver goes for the priciest first.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RunsTheApp.h"
#include "platform/device/DataFolder.h"
#include "profile/Attributes.h"
#include "profile/PersistentState.h"

using namespace tumbleton;

namespace {

// The avatar (or item) of each round, in order.
std::vector<int> PlayedWith(const std::string& json, const std::string& what) {
    std::vector<int> ids;
    const std::regex field("\"" + what + "\":([0-9]+)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), field); it != std::sregex_iterator(); ++it)
        ids.push_back(std::stoi((*it)[1]));
    return ids;
}

class BotShopRunTest : public RunsTheApp {
protected:
    // A profile with plenty to spend, in its own folder.
    std::string RichPlayer(const char* name) {
        const std::filesystem::path folder = dir / name;
        std::filesystem::create_directories(folder);
        ResetPersistentState();
        engine::DataFolder::Set(folder);
        Attributes::AddGold(100000);
        Attributes::AddGem(100);
        ResetPersistentState();
        return folder.string();
    }
};

TEST_F(BotShopRunTest, ACollectorPlaysEveryAvatarAndItemInPriceOrder) {
    ASSERT_EQ(Run({"--headless", "--autoplay", "--bot-shop", "collector", "--bot-pace", "fast", "--rounds",
                   "13", "--seed", "4", "--data-dir", RichPlayer("collector"), "--json"}),
              0)
        << err.str();
    const std::vector<int> avatars = PlayedWith(out.str(), "avatar");
    const std::vector<int> items = PlayedWith(out.str(), "item");
    ASSERT_EQ(avatars.size(), 13u) << out.str().substr(0, 400);
    EXPECT_EQ(avatars[0], 13) << "the first round, before any shopping, is the farmer's";
    EXPECT_EQ(std::set<int>(avatars.begin() + 1, avatars.end()),
              (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(avatars[1], 1) << "the Cow, the cheapest, first";
    EXPECT_EQ(std::set<int>(items.begin() + 1, items.begin() + 5), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(BotShopRunTest, ASaverGoesForThePriciestFirst) {
    ASSERT_EQ(Run({"--headless", "--autoplay", "--bot-shop", "saver", "--bot-pace", "fast", "--rounds", "3",
                   "--seed", "4", "--data-dir", RichPlayer("saver"), "--json"}),
              0)
        << err.str();
    const std::vector<int> avatars = PlayedWith(out.str(), "avatar");
    ASSERT_EQ(avatars.size(), 3u);
    EXPECT_EQ(avatars[1], 3) << "the Hen, the dearest";
    EXPECT_EQ(PlayedWith(out.str(), "item")[1], 4) << "the Scarecrow";
}

}  // namespace
