#pragma once
// NativeFacebook: sharing a picture of the screen. A capture waits for the end of the frame (the frame
// drawn), takes the whole screen as a 24-bit RGB PNG and hands it, as Base64 text, to the native share
// plug-in. The rewarded share also adds 100 gold at once, on every press, whether or not the share
// goes through. Failures of the Android bridge end the step under way and go to the error log; the
// player is not told.
//
// Bound by the scene: share buttons to TakeScreenshot or ShareScreenshot.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class AndroidObject;
class SharePlugin;
}  // namespace engine

namespace tumbleton {

class NativeFacebook final : public engine::Component {
public:
    std::shared_ptr<engine::AndroidObject> contextActivity;  // absent until Init
    std::unique_ptr<engine::SharePlugin> pluginObject;       // absent until Init, or when not found
    std::string imageData;                                   // the last capture as Base64; "" at first
    std::string pluginClass;                                 // the plug-in's controller class; authored

    static constexpr int ShareReward = 100;

    // Init.
    void Start() override;
    // The activity and the plug-in, once: "FB: init" on entry and after each of the two.
    void Init();
    // Captures the screen at the end of this frame and shares it; every call captures again.
    void TakeScreenshot();
    // TakeScreenshot, and 100 gold at once.
    void ShareScreenshot();

    NativeFacebook();
    ~NativeFacebook() override;

private:
    engine::Routine Capture();
};

}  // namespace tumbleton
