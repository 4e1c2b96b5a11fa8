#pragma once
// FarmScene: the player's farm in the main menu, the world behind every popup. Each decoration of the
// farm table stands on the menu's meadow at its place on the farm's plot, shown while the player has it.
// The plot is drawn into a stage of the screen: a band between the status bar and the home's panel
// while the home is open, and most of the screen while the Farm popup (a slim strip) is, so the farm
// itself is what the player looks at there. Nothing moves by itself: the farm changes only when Refresh
// or Spread is called, so an idle menu draws no new frame.
//
//   scene.pictures.push_back({decoration.id, element});
//   scene.Refresh();                     // shows what the player has
//   scene.Spread(FarmScene::Wide);       // the Farm popup opened

#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

struct Decoration;

class FarmScene final : public engine::Component {
public:
    // Where on the screen the plot is drawn (canvas units from the screen's centre, y down): the plot's
    // horizon at `horizon`, its sky from there up to `top`, its fields down to `bottom` (the plot's
    // bottom edge); its width is kept, its pictures drawn `scale` times their size.
    struct Stage {
        float top;
        float horizon;
        float bottom;
        float scale;
    };
    // The meadow's horizon: the menu's sky is built with it.
    static constexpr float Horizon = -400;
    // Between the status bar and the home's tabs.
    static constexpr Stage Home{-522, Horizon, -208, 0.8f};
    // Above the Farm popup's strip.
    static constexpr Stage Wide{-522, Horizon, 96, 1.15f};

    // One decoration's element (its picture and shadow under it), by the decoration's id.
    std::vector<std::pair<int, engine::Ref<engine::SceneObject>>> pictures;

    // Shows the decorations the player has and hides the others.
    void Refresh();
    // Draws the plot into `stage`.
    void Spread(const Stage& stage);

    // Where a decoration's centre goes on the screen in `stage`: its feet (the bottom of its picture)
    // where the stage puts that point of the plot.
    static engine::Vector2 Place(const Decoration& d, const Stage& stage);
};

}  // namespace tumbleton
