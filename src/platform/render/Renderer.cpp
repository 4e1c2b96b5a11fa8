#include "platform/render/Renderer.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/OutputFile.h"
#include "platform/render/FrameLayer.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/SceneDrawer.h"

namespace engine {
namespace {

struct RenderState {
    SDL_Renderer* window = nullptr;    // not owned
    SDL_Surface* offscreen = nullptr;  // owned, with its software renderer
    SDL_Renderer* software = nullptr;
    std::unique_ptr<Painter> painter;
    SceneDrawer drawer;
    int offscreenWidth = static_cast<int>(CanvasWidth), offscreenHeight = static_cast<int>(CanvasHeight);
    bool fresh = false;    // the back buffer holds the last drawn frame
    bool unshown = false;  // a frame was drawn since the last present
    bool trusted = false;  // the target shows the frame whose fingerprint is `shown`
    uint64_t shown = 0;
    uint64_t drawn = 0;
    std::vector<uint64_t> lastPrints;  // the running hashes of the last fingerprinted frame
    FrameLayer::Kept layer;
    FrameLayer::Plan lastPlan;  // how the last frame of the draw system was drawn
    DrawCounts counts;          // of the frames the draw system drew
};

RenderState& R() {
    static RenderState r;
    return r;
}

void DropOffscreen() {
    RenderState& r = R();
    if (r.software) SDL_DestroyRenderer(r.software);
    if (r.offscreen) SDL_FreeSurface(r.offscreen);
    r.software = nullptr;
    r.offscreen = nullptr;
}

// The renderer to draw with, making the off-screen picture when it is the one in use and missing.
SDL_Renderer* Target() {
    RenderState& r = R();
    if (r.window) return r.window;
    if (!r.software) {
        r.offscreen = SDL_CreateRGBSurfaceWithFormat(0, r.offscreenWidth, r.offscreenHeight, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        r.software = r.offscreen ? SDL_CreateSoftwareRenderer(r.offscreen) : nullptr;
        if (!r.software) {
            Log::Error(std::string("cannot make the off-screen picture: ") + SDL_GetError());
            DropOffscreen();
            return nullptr;
        }
    }
    return r.software;
}

Painter& PainterFor(SDL_Renderer* target) {
    RenderState& r = R();
    if (!r.painter) r.painter = std::make_unique<Painter>();
    r.painter->Bind(target);
    return *r.painter;
}

}  // namespace

void Renderer::UseWindow(SDL_Renderer* renderer) {
    RenderState& r = R();
    if (r.painter) r.painter->Clear();
    DropOffscreen();
    r.window = renderer;
    r.fresh = false;
    r.unshown = false;
    r.trusted = false;
}

void Renderer::UseOffscreen(int width, int height) {
    RenderState& r = R();
    if (r.window && r.painter) r.painter->Clear();
    if (width <= 0) width = static_cast<int>(CanvasWidth);
    if (height <= 0) height = static_cast<int>(CanvasHeight);
    if (width != r.offscreenWidth || height != r.offscreenHeight) {
        if (r.painter) r.painter->Clear();
        DropOffscreen();
        r.offscreenWidth = width;
        r.offscreenHeight = height;
    }
    r.window = nullptr;
    r.fresh = false;
    r.unshown = false;
    r.trusted = false;
}

bool Renderer::usingWindow() {
    return R().window != nullptr;
}

void Renderer::DrawFrame(Scene& scene) {
    SDL_Renderer* target = Target();
    if (!target) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target, &w, &h) != 0) return;
    R().drawer.Draw(scene, Letterbox::Fit(w, h), PainterFor(target));
    R().fresh = true;
    R().unshown = true;
    R().trusted = false;  // drawn outside the draw system (a capture): its fingerprint is not known
    ++R().drawn;
}

bool Renderer::DrawFrameIfChanged(Scene& scene) {
    RenderState& r = R();
    SDL_Renderer* target = Target();
    int w = 0, h = 0;
    if (!target || SDL_GetRendererOutputSize(target, &w, &h) != 0) return false;
    Painter& painter = PainterFor(target);
    const uint64_t print = r.drawer.Fingerprint(scene, Letterbox::Fit(w, h), painter);
    const bool same = r.trusted && print == r.shown;
    if (!same) {
        const FrameLayer::Plan plan =
            r.trusted ? FrameLayer::Choose(painter.prints(), r.lastPrints, r.layer) : FrameLayer::Plan{};
        const bool planned = painter.PlanLayer(plan);
        r.layer = planned ? FrameLayer::After(plan, painter.prints(), r.layer) : FrameLayer::Kept{};
        r.lastPlan = planned ? plan : FrameLayer::Plan{};
        DrawFrame(scene);
        r.counts.Record(painter.drawCalls(), painter.drawBatches());
        r.shown = print;
        r.trusted = true;
    }
    r.lastPrints.assign(painter.prints().begin(), painter.prints().end());
    return !same;
}

void Renderer::Invalidate() {
    R().trusted = false;
}

bool Renderer::Present() {
    RenderState& r = R();
    if (!r.window || !r.unshown) return false;
    SDL_RenderPresent(r.window);
    r.fresh = false;
    r.unshown = false;
    return true;
}

bool Renderer::CaptureRgb(std::vector<uint8_t>& rgb, int& width, int& height) {
    RenderState& r = R();
    if (!r.fresh || !(r.window || r.software)) {
        Scene* scene = Engine::ShownScene();
        if (!scene) {
            Log::Error("screen capture: nothing has been drawn and no scene is loaded");
            return false;
        }
        DrawFrame(*scene);
    }
    SDL_Renderer* target = Target();
    if (!target || SDL_GetRendererOutputSize(target, &width, &height) != 0) return false;
    SDL_RenderSetClipRect(target, nullptr);
    rgb.resize(static_cast<size_t>(width) * height * 3);
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0) {
        Log::Error(std::string("screen capture: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::vector<uint8_t> Renderer::CapturePng() {
    RenderState& r = R();
    if (!r.window) {
        // Off-screen, the frame is already in memory: encoded from it row by row, never copied whole.
        if (!r.fresh || !r.software) {
            Scene* scene = Engine::ShownScene();
            if (!scene) {
                Log::Error("screen capture: nothing has been drawn and no scene is loaded");
                return {};
            }
            DrawFrame(*scene);
        }
        SDL_Surface* frame = r.offscreen;
        if (!frame || !r.software || frame->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
        SDL_RenderFlush(r.software);  // every queued draw is on the picture
        return PngEncoder::EncodeRows(frame->w, frame->h, [frame](int y, uint8_t* rgb) {
            const auto* pixels = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(frame->pixels) + static_cast<size_t>(y) * frame->pitch);
            for (int x = 0; x < frame->w; ++x) {
                *rgb++ = static_cast<uint8_t>(pixels[x] >> 16);
                *rgb++ = static_cast<uint8_t>(pixels[x] >> 8);
                *rgb++ = static_cast<uint8_t>(pixels[x]);
            }
        });
    }
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    if (!CaptureRgb(rgb, width, height)) return {};
    return PngEncoder::Encode(rgb, width, height);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    const std::vector<uint8_t> png = CapturePng();
    if (png.empty()) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    std::string error;
    if (!OutputFile::Write(path, bytes, error)) {
        Log::Error("screenshot: " + error);
        return false;
    }
    Log::Debug("Screenshot saved: " + path.string());
    return true;
}

void Renderer::Shutdown() {
    RenderState& r = R();
    r.painter.reset();
    DropOffscreen();
    r.window = nullptr;
    r.fresh = false;
    r.unshown = false;
    r.trusted = false;
}

void Renderer::InstallSystem() {
    Engine::AddSystem(Engine::Phase::Draw, "render", [](Scene& scene) { DrawFrameIfChanged(scene); });
}

const DrawCounts& Renderer::drawCounts() {
    return R().counts;
}

FrameLayer::Plan Renderer::lastLayerPlan() {
    return R().lastPlan;
}

uint64_t Renderer::framesDrawn() {
    return R().drawn;
}

Painter* Renderer::painter() {
    return R().painter.get();
}

}  // namespace engine
