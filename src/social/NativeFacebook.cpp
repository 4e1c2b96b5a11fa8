/*
 * Captures the screen at the end of a frame, encodes it as PNG and then Base64, and passes the
 * text to the native share plug-in. Both share calls start the same routine; the rewarded one also
 * leaves a message in note_, which the routine shows after the share and then clears. Without a
 * plug-in from Init, a capture only updates imageData.
 */
#include "social/NativeFacebook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "profile/Attributes.h"
#include "profile/utils/Base64.h"
#include "social/Toast.h"

namespace tumbleton {

NativeFacebook::NativeFacebook() = default;
NativeFacebook::~NativeFacebook() = default;

void NativeFacebook::Start() {
    Init();
    RefreshBadge();
}

void NativeFacebook::RefreshBadge() {
    if (rewardBadge) rewardBadge->SetActive(Attributes::ShareRewardReady());
}

void NativeFacebook::Init() {
    engine::Log::Debug("FB: init");
    // A held activity marks Init as done: a later call retries after a failed activity lookup, but
    // not after a failed plug-in lookup.
    if (contextActivity) return;
    engine::AndroidBridge& bridge = engine::AndroidBridge::Get();
    try {
        contextActivity = bridge.CurrentActivity();
        engine::Log::Debug("FB: init");
    } catch (const engine::AndroidBridgeError& e) {
        engine::Log::Error(std::string("FB: ") + e.what());
        return;
    }
    try {
        // Held as soon as it is there, even should setActivity fail.
        pluginObject = bridge.GetSharePlugin(pluginClass);
        if (pluginObject) pluginObject->SetActivity(*contextActivity);
        engine::Log::Debug("FB: init");
    } catch (const engine::AndroidBridgeError& e) {
        engine::Log::Error(std::string("FB: ") + e.what());
    }
}

void NativeFacebook::TakeScreenshot() {
    StartRoutine(Capture());
}

void NativeFacebook::ShareScreenshot() {
    // The routine waits for the end of the frame before it reads note_, which is set further down.
    StartRoutine(Capture());
    const bool paid = Attributes::TakeShareReward(ShareReward);
    engine::Log::Debug(paid ? "Share: +" + std::to_string(ShareReward) + " gold"
                            : std::string("Share: no reward until the next round is played"));
    note_ = paid ? RewardedText : LaterText;  // told with what the share itself tells, once it has run
    RefreshBadge();
}

engine::Routine NativeFacebook::Capture() {
    co_await engine::EndOfFrame();
    CaptureAndShare();
    // A plain TakeScreenshot sets no note, so the routine ends here without a toast of its own.
    if (note_.empty()) co_return;
    // The reward's line first, then where the picture went (the share's own notice, if it gave one).
    const Toast* told = Toast::Showing();
    // A toast equal to the note is not appended to itself. With the note "Shared! +100 gold" and a
    // toast "Saved", the player reads "Shared! +100 gold. Saved".
    const std::string after = told && told->text() != note_ ? ". " + told->text() : "";
    Toast::Show(note_ + after);
    note_.clear();
}

void NativeFacebook::CaptureAndShare() {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    // A failed capture or encoding returns before the assignment, so imageData keeps the previous
    // picture.
    if (!engine::Renderer::CaptureRgb(rgb, width, height)) return;
    const std::vector<uint8_t> png = engine::PngEncoder::Encode(rgb, width, height);
    if (png.empty()) return;
    imageData = Tessel::Utils::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!pluginObject) return;
    try {
        pluginObject->ShareImage(imageData);
    } catch (const engine::AndroidBridgeError& e) {
        engine::Log::Error(std::string("FB: ") + e.what());
    }
}

}  // namespace tumbleton
