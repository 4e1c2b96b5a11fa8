// The Statistics popup: the player's figures over every round (rounds and time played, the best score,
// combo and path, the tiles cleared of each kind, the specials made and fired, the items used) and the
// daily farm's streak and best, one row each in a scrolling list.

#include <string>
#include <vector>

#include "art/ScreenArt.h"
#include "board/BlockTypes.h"
#include "daily/DailyDate.h"
#include "daily/DailyFarm.h"
#include "goals/Goals.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"
#include "profile/Attributes.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"
#include "scenes/templates/BlockTemplates.h"
#include "stats/PlayerStats.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

// The list is 650 wide, so a row leaves 15 free on either side. Positions inside a row count from
// its centre, which puts the row's edges at -310 and 310.
constexpr Vector2 RowSize{620, 84};

// Adds one row at the end of the list, so the order of the calls in BuildStats is the order on the
// screen. The text is set once and no handle to it is kept.
void FigureRow(engine::Scene& scene, engine::VerticalList& list, const char* icon, const std::string& caption,
               const std::string& value) {
    auto& row = ScreenArt::Element(scene, "StatRow", list.gameObject(), {0, 0});
    // The background goes on before the icon and the texts because the list takes a row's height
    // from its first UI element. With the icon first, rows would be spaced for 52 instead of 84.
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Picture(scene, "Icon", row, {-260, 0}, 52, icon);
    MenuArt::LeftText(scene, "Caption", row, -220, 0, caption, 32, 330);
    auto& figure = ScreenArt::Text(scene, "Value", row, {170, 0}, value, 36, ScreenArt::OnPanel, 240);
    figure.align = engine::TextAlign::Right;
}

// Whole units only, nothing is rounded up: 125 gives "2 min 5 s", 3599 gives "59 min 59 s" and
// 3600 gives "1 h 0 min". From one hour on the seconds are dropped; zero gives "0 min 0 s".
std::string Duration(int64_t seconds) {
    // The minutes are what is left after full hours: 3725 / 60 is 62, and 62 % 60 is 2.
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    if (hours > 0) return std::to_string(hours) + " h " + std::to_string(minutes) + " min";
    return std::to_string(minutes) + " min " + std::to_string(seconds % 60) + " s";
}

// The produce a round can hold, in the order the board brings them in.
constexpr BlockType Produce[] = {BlockType::Apple,     BlockType::Carrot,      BlockType::Strawberry,
                                 BlockType::Tomato,    BlockType::Purpleonion, BlockType::Pumpkin,
                                 BlockType::Pineapple, BlockType::Eggplant,    BlockType::Corn,
                                 BlockType::Chili,     BlockType::Sun};

}  // namespace

// Reads every figure while the popup is being built, so the rows show the values of that moment
// and do not follow later changes.
void BuildStats(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& popup = MenuPopups::Add(
        context,
        {.name = Controls::STATS_POPUP, .title = "Statistics", .closeButton = Controls::CLOSE_STATS});
    auto& list = MenuArt::List(scene, Controls::STATS_LIST, popup, {0, 45}, {650, 840});
    const PlayerStats::Totals t = PlayerStats::Read();
    const DailyFarm::Record daily = DailyFarm::Stored();
    const auto n = [](int64_t value) { return std::to_string(value); };
    // The enum's value is the index into the tile counts, so a kind added to Produce needs a slot
    // there.
    const auto kind = [&t](BlockType k) { return t.tiles[static_cast<size_t>(k)]; };
    FigureRow(scene, list, "🎮", "Rounds played", n(t.rounds));
    FigureRow(scene, list, "⏱", "Time played", Duration(t.seconds));
    FigureRow(scene, list, "🏆", "Best score", n(Attributes::GetHighScore()));
    FigureRow(scene, list, "🔥", "Best combo", "x" + n(t.bestCombo));
    FigureRow(scene, list, "〰", "Longest path", n(t.longestPath) + " tiles");
    FigureRow(scene, list, "🧺", "Tiles cleared", n(t.TilesInAll()));
    // Apple and carrot have a row even at zero; another kind gets one only once a tile of it was
    // cleared. A new player sees 2 of these rows, a seasoned one up to 11.
    for (BlockType k : Produce)
        if (kind(k) > 0 || k == BlockType::Apple || k == BlockType::Carrot)
            FigureRow(scene, list, TileEmoji(k), std::string(ToString(k)) + " tiles", n(kind(k)));
    FigureRow(scene, list, "🐦", "Specials made", n(t.SpecialsMadeInAll()));
    FigureRow(scene, list, "🐶", "Animals fired", n(t.SpecialsFiredInAll()));
    FigureRow(scene, list, "🚜", "Items used", n(t.itemsUsed));
    FigureRow(scene, list, "🎯", "Goals done", n(Goals::Finished()));
    // The streak is worked out for today's date instead of being read as a stored number. Only
    // exactly 1 takes "day"; 0 reads "0 days".
    FigureRow(
        scene, list, "📅", "Daily farm streak",
        n(daily.StreakOn(DailyDate::Today())) + (daily.StreakOn(DailyDate::Today()) == 1 ? " day" : " days"));
    FigureRow(scene, list, "🗓", "Best streak",
              n(daily.bestStreak) + (daily.bestStreak == 1 ? " day" : " days"));
    FigureRow(scene, list, "⭐", "Best daily farm", n(daily.best));
    // This count comes from the totals over all rounds, while the three rows above it come from
    // the daily farm's own record.
    FigureRow(scene, list, "🌾", "Daily farms played", n(t.dailyRounds));
}

}  // namespace tumbleton
