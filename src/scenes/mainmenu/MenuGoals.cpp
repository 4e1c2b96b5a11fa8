// The Goals popup: the three goals, each with its picture, what it asks, how far the player has come
// (a bar and the figures) and what it pays; and how many goals are done so far. The menu is built anew
// after every round, so the card shows the goals as the last round left them.

#include <algorithm>
#include <string>

#include "art/ScreenArt.h"
#include "goals/GoalTable.h"
#include "goals/Goals.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

constexpr Vector2 RowSize{630, 200};
constexpr float FirstRowY = -270;
constexpr float RowStep = 224;
constexpr float BarWidth = 400;

void GoalRow(engine::Scene& scene, SceneObject& popup, float y, const Goals::Slot& slot,
             const GoalEntry& entry) {
    auto& row = ScreenArt::Element(scene, Controls::GOAL_ROW, popup, {0, y});
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Picture(scene, "Icon", row, {-240, -20}, 96, entry.icon.empty() ? "🎯" : entry.icon);
    auto& what = MenuArt::LeftText(scene, "What", row, -170, -50, Goals::Describe(slot), 36, 460);
    what.size.y = 50;
    auto& track = ScreenArt::Element(scene, "Track", row, {-170 + BarWidth / 2, 10});
    ScreenArt::Panel(track, {BarWidth + 8, 44}, Palette::Soil);
    auto& bar = ScreenArt::Element(scene, "Bar", track, {0, 0}).AddComponent<engine::Image>();
    bar.size = {BarWidth, 36};
    bar.sprite = engine::Sprite::RoundBar(Color::White());
    bar.color = Palette::Grass;
    bar.fillAmount = std::clamp(static_cast<float>(slot.progress) / std::max(slot.target, 1), 0.f, 1.f);
    ScreenArt::Text(scene, "Progress", track, {0, 0}, Goals::ProgressText(slot), 28, ScreenArt::OnArt,
                    BarWidth);
    MenuArt::LeftText(scene, "Reward", row, -170, 62, "Pays " + Goals::RewardText(slot), MenuArt::RowText,
                      460);
}

}  // namespace

void BuildGoals(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& popup = MenuPopups::Add(
        context, {.name = Controls::GOALS_POPUP, .title = "Goals", .closeButton = Controls::CLOSE_GOALS});
    const GoalTable& table = GoalTable::Shared();
    const std::vector<Goals::Slot> goals = Goals::Current(table);
    for (size_t i = 0; i < goals.size(); ++i)
        GoalRow(scene, popup, FirstRowY + RowStep * static_cast<float>(i), goals[i],
                table.entries[goals[i].entry]);
    const int done = Goals::Finished();
    auto& line = ScreenArt::Text(scene, "Done", popup, {0, FirstRowY + RowStep * 3 - 20},
                                 std::to_string(done) + (done == 1 ? " goal" : " goals") +
                                     " done so far.\nA goal done pays at once and a new one\n"
                                     "takes its place; they grow with your level.",
                                 30, ScreenArt::OnPanel, 620);
    line.size.y = 130;
}

}  // namespace tumbleton
