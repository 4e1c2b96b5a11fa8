#include "social/NativeFacebook.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "profile/Attributes.h"
#include "profile/utils/Base64.h"

namespace tumbleton {

NativeFacebook::NativeFacebook() = default;
NativeFacebook::~NativeFacebook() = default;

void NativeFacebook::Start() {
    Init();
}

void NativeFacebook::Init() {
    engine::Log::Debug("FB: init");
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
    StartRoutine(Capture());
    Attributes::AddGold(ShareReward);
}

engine::Routine NativeFacebook::Capture() {
    co_await engine::EndOfFrame();
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    if (!engine::Renderer::CaptureRgb(rgb, width, height)) co_return;
    const std::vector<uint8_t> png = engine::PngEncoder::Encode(rgb, width, height);
    if (png.empty()) co_return;
    imageData = Tessel::Utils::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!pluginObject) co_return;
    try {
        pluginObject->ShareImage(imageData);
    } catch (const engine::AndroidBridgeError& e) {
        engine::Log::Error(std::string("FB: ") + e.what());
    }
}

}  // namespace tumbleton
