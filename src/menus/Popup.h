#pragma once
// Popup: a panel that is filled with texts and pictures each time it opens, and can run an action when it
// opens and when it closes. Opening and closing are immediate: the panel's object is switched on or off.
//
//   popup.Open({"1200", "3"}, {avatarPicture});   // label 0, label 1, image 0, in that order
//   popup.Close([] { LoadingScreen::Load(Scenes::MAIN_MENU); });
//
// Values beyond the authored slots are ignored; an absent (empty) list or a missing slot is skipped.
// Opening plays OPEN_DIALOG when a sound manager exists. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace tumbleton {

class Popup final : public engine::Component {
public:
    std::function<void()> onOpenEvent;   // run on every opening; may be empty
    std::function<void()> onCloseEvent;  // run on every closing, after the panel is hidden; may be empty
    std::vector<engine::Ref<engine::Label>> texts;  // filled in order on opening; authored with the panel
    std::vector<engine::Ref<engine::Image>> images;

    // Fills the slots in order, shows the panel, runs onOpenEvent, plays OPEN_DIALOG.
    void Open(const std::vector<std::string>& textContent = {},
              const std::vector<engine::Sprite>& sprites = {});
    // Keeps `action` as the open event (for later openings too), then opens.
    void Open(std::function<void()> action, const std::vector<std::string>& textContent = {},
              const std::vector<engine::Sprite>& sprites = {});
    // Hides the panel, then runs onCloseEvent. A button handler.
    void Close();
    // Keeps `action` as the close event (for later closings too), then closes.
    void Close(std::function<void()> action);

    bool IsOpen() const;
};

}  // namespace tumbleton
