#pragma once
// NativeFacebook: sharing a picture of the screen. A capture waits for the end of the frame (the frame
// drawn), takes the whole screen as a 24-bit RGB PNG and hands it, as Base64 text, to the native share
// plug-in. The rewarded share also adds 100 gold at once, whether or not the share goes through, but
// only for the first share after each finished round (an unbounded reward bought the whole shop with
// a few taps); a later share still shares and says when the next reward comes. The badge that shows
// the reward is shown only while it is to be had. Failures of the Android bridge end the step under
// way and go to the error log.
//
// Bound by the scene: share buttons to TakeScreenshot or ShareScreenshot.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {
class AndroidObject;
class SceneObject;
class SharePlugin;
}  // namespace engine

namespace tumbleton {

class NativeFacebook final : public engine::Component {
public:
    std::shared_ptr<engine::AndroidObject> contextActivity;  // absent until Init
    std::unique_ptr<engine::SharePlugin> pluginObject;       // absent until Init, or when not found
    std::string imageData;                                   // the last capture as Base64; "" at first
    std::string pluginClass;                                 // the plug-in's controller class; authored
    engine::Ref<engine::SceneObject> rewardBadge;            // "+100" by the share button; may be unset

    static constexpr int ShareReward = 100;
    static constexpr const char* RewardedText = "Shared! +100 gold";
    static constexpr const char* LaterText = "Shared! The next reward comes after your next round";

    // Init.
    void Start() override;
    // The activity and the plug-in, once: "FB: init" on entry and after each of the two.
    void Init();
    // Captures the screen at the end of this frame and shares it; every call captures again.
    void TakeScreenshot();
    // TakeScreenshot, and 100 gold at once when a round has finished since the last reward.
    void ShareScreenshot();
    // Shows the badge while the reward is to be had.
    void RefreshBadge();

    NativeFacebook();
    ~NativeFacebook() override;

private:
    engine::Routine Capture();
    void CaptureAndShare();
    std::string note_;  // the rewarded share's line, told once the capture has run
};

}  // namespace tumbleton
