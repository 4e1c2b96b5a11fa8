// The social popup, the menu's home: three tabs (the leaderboard of ten around the player, the friends
// list, the farm chat still to come), the sharing buttons and the big Play button. The leaderboard and
// friends rows are one template each, drawn with the Top pictures below.

#include <string>
#include <utility>

#include "art/ScreenArt.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "menus/MenuPopup.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalList.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "social/ConnectInternet.h"
#include "social/FriendController.h"
#include "social/MenuFriendEntry.h"
#include "social/MenuTopEntry.h"
#include "social/NativeFacebook.h"
#include "social/RandomDataFacebook.h"
#include "social/ShareApp.h"
#include "social/SocialConfig.h"
#include "social/SocialMenu.h"
#include "social/Top.h"
#include "social/TopController.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

// The tabs and their card sit low enough to leave a band of the farm (MenuFarmScene.cpp) under the
// status bar; the leaderboard scrolls in its card, which opens on the player's own row.
constexpr float TabY = -160;
constexpr Vector2 TabSize{226, 76};
constexpr Vector2 CardCentre{0, 64};
constexpr Vector2 CardSize{670, 364};
constexpr Vector2 RowSize{630, 96};
constexpr float ShareY = 306;
constexpr Vector2 ShareButton{108, 104};
constexpr float PlayY = 428;

constexpr Color OwnRow = Palette::Highlight;
constexpr Color OtherRow = Color::Hex(0xfffdf7);
constexpr Color FriendRow = Color::Hex(0xe6f5d8);
constexpr Color PlaceBadge = Color::Hex(0xf2b85c);
constexpr Color YouText = Color::Hex(0x2f7d32);

// The row pictures: the player's own row stands out in gold with a medal, the others carry their place
// on a plain badge.
const Top& RowPictures() {
    // Built on the first call and kept until the program ends, so rows can store its address.
    // Backgrounds are in the order own, other, friend, and badges in the order own, others; keep
    // both orders when editing.
    static const Top top{
        {engine::Sprite::Box(OwnRow, 0.3f), engine::Sprite::Box(OtherRow, 0.3f),
         engine::Sprite::Box(FriendRow, 0.3f)},
        {engine::Sprite::Emoji("🏅", "Me", Palette::AccentGold), engine::Sprite::Disc(PlaceBadge)},
    };
    return top;
}

// A leaderboard or friends row: place badge, avatar, level on a star, the "You" mark and the score.
template <class Entry>
engine::Template LeaderRow(const char* name, const Avatars* avatars) {
    return {
        name, [avatars](SceneObject& root) {
            engine::Scene& scene = root.scene();
            // The background first: the list takes a row's height from its first UI element.
            auto& background = ScreenArt::Panel(root, RowSize, Color::White(), Palette::PanelBorder, 0.3f);
            auto& entry = root.AddComponent<Entry>();
            background.borderWidth = 2;
            auto& badge = ScreenArt::Disc(scene, Controls::ROW_BADGE, root, {-262, 0}, 70, PlaceBadge);
            auto& place =
                ScreenArt::Text(scene, Controls::ROW_PLACE, root, {-262, 2}, "", 34, ScreenArt::OnPanel, 70);
            ScreenArt::Disc(scene, "Backdrop", root, {-175, 0}, 80, Color::Hex(0xf6e7c8));
            auto& avatar =
                ScreenArt::Picture(scene, Controls::ROW_AVATAR, root, {-175, 0}, 64, "🧑‍🌾");
            ScreenArt::Emoji(scene, "Star", root, {-92, 0}, 70, "⭐", "L", Palette::AccentGold);
            auto& level =
                ScreenArt::Text(scene, Controls::LEVEL, root, {-92, 4}, "", 28, ScreenArt::OnPanel, 64);
            auto& you = ScreenArt::Element(scene, Controls::ROW_YOU, root, {-6, 0});
            ScreenArt::Text(scene, "Text", you, {0, 0}, "You", 32, ScreenArt::OnPanel, 90).color = YouText;
            you.SetActive(false);
            auto& score =
                ScreenArt::Text(scene, Controls::ROW_SCORE, root, {150, 0}, "", 40, ScreenArt::OnPanel, 290);
            score.align = engine::TextAlign::Right;
            entry.backGround = background;
            entry.medalImg = badge;
            entry.txtMedal = place;
            entry.avatarImg = avatar;
            entry.txtLevel = level;
            entry.txtScore = score;
            entry.youMark = you;
            entry.avr = avatars;
            entry.top = &RowPictures();
        }};
}

// The words shown over an empty list (real social data selected: nothing is made up).
SceneObject& EmptyNotice(engine::Scene& scene, SceneObject& tab, float y) {
    auto& notice = ScreenArt::Element(scene, Controls::NO_SCORES, tab, {0, y});
    ScreenArt::Text(scene, "Line", notice, {0, 0}, "No scores to show yet", 36, ScreenArt::OnPanel, 560);
    notice.SetActive(false);
    return notice;
}

SceneObject& LeaderboardTab(MainMenuContext& context, SceneObject& popup, RandomDataFacebook& random) {
    engine::Scene& scene = context.scene;
    auto& tab = ScreenArt::Element(scene, Controls::TOP_TAB, popup, {0, 0});
    auto& list = MenuArt::List(scene, Controls::TOP_LIST, tab, CardCentre, CardSize);
    list.spacing = 8;
    auto& top = tab.AddComponent<TopController>();
    top.avatars = context.avatars;
    top.topContainer = list.gameObject();
    top.menuTop = LeaderRow<MenuTopEntry>("TopRow", context.avatars);
    top.random = random;
    top.emptyNotice = EmptyNotice(scene, tab, CardCentre.y);
    tab.SetActive(false);
    return tab;
}

SceneObject& FriendsTab(MainMenuContext& context, SceneObject& popup, RandomDataFacebook& random,
                        engine::Ref<ShareApp> share) {
    engine::Scene& scene = context.scene;
    auto& tab = ScreenArt::Element(scene, Controls::FRIENDS_TAB, popup, {0, 0});
    auto& card = ScreenArt::Element(scene, "Card", tab, CardCentre);
    ScreenArt::Panel(card, CardSize, Color::Hex(0xf3e2c4), Color::Clear(), 0.04f);
    auto& list =
        MenuArt::List(scene, Controls::FRIEND_LIST, tab, {0, CardCentre.y - CardSize.y / 2 + 70}, {650, 124});
    auto& friends = tab.AddComponent<FriendController>();
    friends.avatars = context.avatars;
    friends.topContainer = list.gameObject();
    friends.menuTop = LeaderRow<MenuFriendEntry>("FriendRow", context.avatars);
    friends.random = random;
    friends.emptyNotice = EmptyNotice(scene, tab, CardCentre.y - CardSize.y / 2 + 70);

    ScreenArt::Emoji(scene, "FriendsPicture", card, {-250, 116}, 90, "🧑‍🤝‍🧑", "F",
                     Palette::AccentGold);
    auto& line = ScreenArt::Text(scene, "Line", card, {0, 12},
                                 "Your farm friends will show here.\nInvite one to play!", 32,
                                 ScreenArt::OnPanel, 600);
    line.size.y = 90;
    ScreenArt::Button(scene, Controls::INVITE_FRIEND, card, {40, 116}, {340, 88}, "Invite a friend", 38,
                      MenuArt::Tapped(context.menu, [share] {
                          if (share) share->shareText();
                      }));
    tab.SetActive(false);
    return tab;
}

// The discussion tab: nothing to discuss yet, said kindly; its button, plainly not built yet, opens the
// menu's coming-soon notice.
SceneObject& DiscussionTab(engine::Scene& scene, SceneObject& popup, engine::Ref<MainMenu> menu) {
    auto& tab = ScreenArt::Element(scene, Controls::DISCUSSION_TAB, popup, {0, 0});
    auto& card = ScreenArt::Element(scene, "Card", tab, CardCentre);
    ScreenArt::Panel(card, CardSize, Color::Hex(0xf3e2c4), Color::Clear(), 0.04f);
    ScreenArt::Emoji(scene, "ChatPicture", card, {-262, -112}, 100, "💬", "C", Palette::AccentGold);
    ScreenArt::Text(scene, "Title", card, {50, -112}, "Farm chat is coming soon!", 40, ScreenArt::OnPanel,
                    540);
    auto& line = ScreenArt::Text(scene, "Line", card, {0, 6},
                                 "Soon you can swap tips with other\nfarmers and show off your harvest.", 32,
                                 ScreenArt::OnPanel, 620);
    line.size.y = 90;
    ScreenArt::Button(scene, Controls::START_CHAT, card, {0, 116}, {340, 88}, "Start a chat", 36, [menu] {
        if (!menu) return;
        menu->PlayButtonFX();
        menu->OpenCommingSoom();
    });
    tab.SetActive(false);
    return tab;
}

// Share a picture of the screen (+100 gold), invite a friend, rate the game, the makers' other games.
void ShareStrip(MainMenuContext& context, SceneObject& popup, engine::Ref<NativeFacebook> facebook,
                engine::Ref<ShareApp> share) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    const std::vector<MenuArt::IconEntry> entries = {
        {Controls::SHARE_BUTTON, "📸", "Share",
         [facebook] {
             if (facebook) facebook->ShareScreenshot();
         }},
        {Controls::INVITE_BUTTON, "💌", "Invite",
         [share] {
             if (share) share->shareText();
         }},
        {Controls::RATE_BUTTON, "⭐", "Rate",
         [share] {
             if (share) share->rate();
         }},
        {Controls::MORE_GAMES_BUTTON, "🎮", "Games",
         [share] {
             if (share) share->MoreGames();
         }},
        {Controls::GOALS_BUTTON, "🎯", "Goals",
         [menu] {
             if (menu) menu->Open(Controls::GOALS_POPUP);
         }},
        {Controls::STATS_BUTTON, "📊", "Stats",
         [menu] {
             if (menu) menu->Open(Controls::STATS_POPUP);
         }},
    };
    constexpr float step = 116;
    MenuArt::IconRow(scene, popup, {0, ShareY}, step, ShareButton, menu, entries);
    const float first = -step * (static_cast<float>(entries.size()) - 1) / 2;
    // The share's reward, pinned to its button's corner.
    auto& reward = ScreenArt::Element(scene, "ShareReward", popup, {first + 36, ShareY - 52});
    ScreenArt::Panel(reward, {92, 40}, Palette::Grass, Color::Clear(), 0.5f);
    ScreenArt::Text(scene, "Text", reward, {0, 0}, "+100", 28, ScreenArt::OnArt, 88);
    if (facebook) facebook->rewardBadge = reward;  // shown only while the reward is to be had
}

}  // namespace

void BuildSocial(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    // The generator comes first: the tabs read its rows when they are first shown.
    auto& data = scene.CreateObject("SocialData");
    auto& random = data.AddComponent<RandomDataFacebook>();
    data.AddComponent<ConnectInternet>();

    auto& home = ScreenArt::Element(scene, Controls::SOCIAL_POPUP, *context.canvas, {0, 0});
    auto& social = home.AddComponent<SocialMenu>();
    auto& facebook = home.AddComponent<NativeFacebook>();
    facebook.pluginClass = SocialConfig::Shared().sharePlugin;
    auto& share = home.AddComponent<ShareApp>();
    engine::Ref<SocialMenu> socialHandle = social;
    auto menu = context.menu;

    const ScreenArt::Tabs tabs = ScreenArt::MakeTabs(
        scene, "Tabs", home, {0, TabY}, TabSize,
        {Controls::TOP_TAB_BUTTON, Controls::FRIENDS_TAB_BUTTON, Controls::CHAT_TAB_BUTTON}, 0,
        [menu, socialHandle](size_t tab) {
            if (menu) menu->PlayButtonFX();
            if (socialHandle)
                tab == 0   ? socialHandle->OpenTop()
                : tab == 1 ? socialHandle->OpenFriends()
                           : socialHandle->OpenDiscussion();
        });
    social.onTabShown = [toggles = tabs.tabs](int shown) {
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == shown);
    };

    social.topTab = LeaderboardTab(context, home, random);
    social.friendsTab = FriendsTab(context, home, random, share);
    social.discussionTab = DiscussionTab(scene, home, menu);
    ShareStrip(context, home, facebook, share);
    ScreenArt::Button(scene, Controls::PLAY, home, {-115, PlayY}, {400, 124}, "Play", 76,
                      MenuArt::Tapped(menu, [socialHandle] {
                          if (socialHandle) socialHandle->Play();
                      }));
    // Beside Play: today's daily farm, the same board for everybody.
    ScreenArt::Button(scene, Controls::DAILY_FARM_BUTTON, home, {215, PlayY}, {230, 124}, "Daily\nfarm", 40,
                      MenuArt::Tapped(menu, [socialHandle] {
                          if (socialHandle) socialHandle->PlayDaily();
                      }));

    // The menu's home: it opens the home at its start and whenever another popup closes.
    tumbleton::MenuPopup popup = tumbleton::MenuPopup::Of(Controls::SOCIAL_POPUP, social);
    popup.home = true;
    context.menu->Register(std::move(popup));
    context.menu->social = social;
}

}  // namespace tumbleton
