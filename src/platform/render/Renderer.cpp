#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/OutputFile.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/StillLayer.h"

namespace engine {
namespace {

// What a window's back buffer holds after a present: unknown until checked, its last frame (kept), or
// nothing to rely on (lost, and never tried again this run).
enum class BackBuffer { Unknown, Kept, Lost };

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
    DrawCounts counts;  // of the frames the draw system drew
    DirtyRegion region;
    long lastPixels = 0;
    size_t lastRects = 0;
    size_t lastStill = 0;
    // The frame kept in a texture, where the target does not keep it (see DrawFrameIfChanged).
    SDL_Texture* canvas = nullptr;
    // The frame's still bottom in a picture of its own (see StillLayer), with its own region.
    SDL_Texture* layer = nullptr;
    StillLayer still;
    DirtyRegion layerRegion;
    std::vector<uint64_t> lastCommands;        // the command hashes of the last frame drawn
    std::vector<SDL_Rect> grown;               // the changed parts grown over what they cut (reused)
    std::vector<SDL_Rect> apart, pieces, cut;  // those parts made not to overlap (reused)
    Renderer::Parts offscreenParts = Renderer::Parts::Whole;
    bool lastThroughCanvas = false;
    // The window's back buffer check: a pixel set just before a present, read back before the next draw.
    BackBuffer back = BackBuffer::Unknown;
    bool checkPending = false;
    uint32_t sentinel = 0;
    int checksPassed = 0;
    uint64_t nextCheckAt = 0;  // in frames drawn by the draw system
};

// The back buffer's first checks come a few frames in (not to hold up the first frame), the second
// soon after; once it is known to keep its pixels, it is checked again now and then.
constexpr uint64_t FirstCheck = 10, SecondCheck = 40, LaterChecks = 600;
constexpr int ChecksToTrust = 2;

RenderState& R() {
    static RenderState r;
    return r;
}

void DropOffscreen() {
    RenderState& r = R();
    // The software renderer draws into the surface's pixels, so it goes first.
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
            // Frees a surface left without a renderer, so the next call starts over with both.
            DropOffscreen();
            return nullptr;
        }
    }
    return r.software;
}

void DropTexture(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

void DropCanvas() {
    RenderState& r = R();
    DropTexture(r.canvas);
    DropTexture(r.layer);
    r.still.Reset();
}

// A picture of the target's size in `texture`, made when missing or of another size (then `fresh`
// is set: it holds nothing yet); nullptr when SDL cannot make one.
SDL_Texture* PictureOf(SDL_Renderer* target, SDL_Texture*& texture, int w, int h, bool& fresh) {
    int tw = 0, th = 0;
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h))
        DropTexture(texture);
    fresh = !texture;
    if (!texture) {
        texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture) return nullptr;
        // Copied 1:1 as an opaque picture: what it holds was already blended onto the background.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

// The texture the frame is kept in, of the target's size; nullptr when SDL cannot make one.
SDL_Texture* CanvasOf(SDL_Renderer* target, int w, int h) {
    RenderState& r = R();
    bool fresh = false;
    SDL_Texture* canvas = PictureOf(target, r.canvas, w, h, fresh);
    if (fresh) r.region.Forget();
    return canvas;
}

// `a` less `b`, as up to four rectangles added to `out`: the bands above and below `b`, and the pieces
// left and right of it between them.
void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&a, &b, &both)) {
        out.push_back(a);
        return;
    }
    const int right = a.x + a.w, bottom = a.y + a.h;
    if (both.y > a.y) out.push_back({a.x, a.y, a.w, both.y - a.y});
    if (both.y + both.h < bottom) out.push_back({a.x, both.y + both.h, a.w, bottom - both.y - both.h});
    if (both.x > a.x) out.push_back({a.x, both.y, both.x - a.x, both.h});
    if (both.x + both.w < right) out.push_back({both.x + both.w, both.y, right - both.x - both.w, both.h});
}

// Limits the painter to the changed parts of a w x h target, made not to overlap (joined rectangles may),
// so that the scene is walked once for all of them. Parts that are the whole target are drawn with no
// limit: a clear instead of an opaque fill and no clip on every draw, the same pixels drawn the plain
// way (a fill and a clip on each draw make a GL driver build shaders a plain frame never needs).
// Returns the pixels the parts hold.
long LimitToParts(Painter& painter, const std::vector<SDL_Rect>& parts, int w, int h) {
    RenderState& r = R();
    std::vector<SDL_Rect>& apart = r.apart;
    apart.clear();
    for (const SDL_Rect& part : parts) {
        if (part.x <= 0 && part.y <= 0 && part.x + part.w >= w && part.y + part.h >= h) {
            painter.LimitTo(nullptr);
            return static_cast<long>(w) * h;
        }
        // What of it no part before it holds.
        std::vector<SDL_Rect>& pieces = r.pieces;
        pieces.assign(1, part);
        for (size_t i = 0, before = apart.size(); i < before && !pieces.empty(); ++i) {
            r.cut.clear();
            for (const SDL_Rect& piece : pieces) Subtract(piece, apart[i], r.cut);
            pieces.swap(r.cut);
        }
        apart.insert(apart.end(), pieces.begin(), pieces.end());
    }
    painter.LimitToParts(apart);
    long pixels = 0;
    for (const SDL_Rect& part : apart) pixels += static_cast<long>(part.w) * part.h;
    return pixels;
}

// Grows the changed parts over the small commands they cut (a tile half in a part), so that each of
// them is drawn once with no clip instead of once in each part under a clip of its own: on a GPU a draw
// and a change of clip cost more than the few more pixels. A part grows only over what cuts the part as
// it was (no chain of overlapping commands pulls in more). Only the commands from `from` on count (those
// below come from the still layer's copy, which is cut to the parts exactly).
void GrowOverCut(const std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& grown,
                 const std::vector<Painter::CommandPrint>& commands, size_t from, int w, int h) {
    constexpr long SmallArea = 160 * 160;
    const SDL_Rect target{0, 0, w, h};
    grown.assign(parts.begin(), parts.end());
    for (size_t i = from; i < commands.size(); ++i) {
        SDL_Rect box{};
        if (!SDL_IntersectRect(&commands[i].box, &target, &box) ||
            static_cast<long>(box.w) * box.h > SmallArea)
            continue;
        size_t into = parts.size();
        for (size_t p = 0; p < parts.size(); ++p) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&box, &parts[p], &both)) continue;
            if (SDL_RectEquals(&both, &box)) {
                into = parts.size();  // wholly inside one part already
                break;
            }
            if (into == parts.size()) into = p;
        }
        if (into < parts.size()) SDL_UnionRect(&grown[into], &box, &grown[into]);
    }
}

// Brings the still layer up to date for this frame (see StillLayer) and says how many commands it
// holds (0: none, or it could not be made). Draws into the layer, leaving no render target set.
size_t UpdateLayer(Scene& scene, SDL_Renderer* target, const Letterbox& box, Painter& painter, int w, int h) {
    RenderState& r = R();
    const auto& commands = painter.commands();
    size_t still = 0;
    while (still < commands.size() && still < r.lastCommands.size() &&
           commands[still].hash == r.lastCommands[still])
        ++still;
    r.lastCommands.resize(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) r.lastCommands[i] = commands[i].hash;
    const StillLayer::Plan plan = r.still.Next(still, commands.size());
    if (plan.commands == 0) {
        DropTexture(r.layer);
        return 0;
    }
    bool fresh = false;
    SDL_Texture* layer = PictureOf(target, r.layer, w, h, fresh);
    if (!layer) {
        r.still.Reset();
        return 0;
    }
    r.layerRegion.Begin(w, h);
    r.layerRegion.Add(painter.backgroundPrint(), SDL_Rect{0, 0, w, h});
    for (size_t i = 0; i < plan.commands; ++i) r.layerRegion.Add(commands[i].hash, commands[i].box);
    if (fresh || plan.afresh) r.layerRegion.Forget();
    const std::vector<SDL_Rect>& changed = r.layerRegion.Changed();
    if (!changed.empty()) {
        SDL_SetRenderTarget(target, layer);
        painter.DrawCommands(0, plan.commands, nullptr);
        painter.BeginBatch();
        LimitToParts(painter, changed, w, h);
        r.drawer.Draw(scene, box, painter);
        painter.SubmitBatch();
        painter.LimitTo(nullptr);
        SDL_SetRenderTarget(target, nullptr);
    }
    r.layerRegion.Keep();
    return plan.commands;
}

constexpr SDL_Rect CheckPixel{0, 0, 1, 1};

// Before a frame is drawn: what the pixel set before the last present reads now. Two checks that find
// it make the back buffer kept; one that does not makes it lost for the rest of the run.
void FinishCheck(SDL_Renderer* target) {
    RenderState& r = R();
    if (!r.checkPending) return;
    r.checkPending = false;
    uint32_t now = 0;
    SDL_SetRenderTarget(target, nullptr);
    SDL_RenderSetClipRect(target, nullptr);
    const bool read = SDL_RenderReadPixels(target, &CheckPixel, SDL_PIXELFORMAT_ARGB8888, &now, 4) == 0;
    if (read && (now & 0xffffff) == (r.sentinel & 0xffffff)) {
        if (++r.checksPassed >= ChecksToTrust && r.back == BackBuffer::Unknown) {
            r.back = BackBuffer::Kept;
            Log::Debug("The window keeps its picture between frames: only what changes is drawn");
        }
        r.region.Spoil(CheckPixel);  // drawn again with the next change there
        return;
    }
    if (r.back != BackBuffer::Lost)
        Log::Debug("The window does not keep its picture between frames: each frame is copied to it whole");
    r.back = BackBuffer::Lost;
    r.region.Forget();
}

// After a frame is drawn into the window's back buffer: now and then, one pixel of it is read and set
// one step of blue away (a change no eye sees), for FinishCheck to look for before the next draw.
void StartCheck(SDL_Renderer* target) {
    RenderState& r = R();
    if (r.back == BackBuffer::Lost || r.drawn < r.nextCheckAt) return;
    r.nextCheckAt = r.drawn + (r.back == BackBuffer::Kept ? LaterChecks : SecondCheck - FirstCheck);
    uint32_t was = 0;
    SDL_RenderSetClipRect(target, nullptr);
    if (SDL_RenderReadPixels(target, &CheckPixel, SDL_PIXELFORMAT_ARGB8888, &was, 4) != 0) {
        r.back = BackBuffer::Lost;
        return;
    }
    r.sentinel = was ^ 1u;
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, static_cast<Uint8>(r.sentinel >> 16), static_cast<Uint8>(r.sentinel >> 8),
                           static_cast<Uint8>(r.sentinel), 255);
    SDL_RenderFillRect(target, &CheckPixel);
    r.checkPending = true;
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
    DropCanvas();
    DropOffscreen();
    r.window = renderer;
    r.back = BackBuffer::Unknown;
    r.checkPending = false;
    r.checksPassed = 0;
    r.nextCheckAt = r.drawn + FirstCheck;
    r.fresh = false;
    r.unshown = false;
    r.trusted = false;
}

void Renderer::UseOffscreen(int width, int height) {
    RenderState& r = R();
    if (r.window && r.painter) r.painter->Clear();
    if (r.window) DropCanvas();
    if (width <= 0) width = static_cast<int>(CanvasWidth);
    if (height <= 0) height = static_cast<int>(CanvasHeight);
    if (width != r.offscreenWidth || height != r.offscreenHeight) {
        if (r.painter) r.painter->Clear();
        DropCanvas();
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
    Painter& painter = PainterFor(target);
    painter.BeginBatch();
    R().drawer.Draw(scene, Letterbox::Fit(w, h), painter);
    painter.SubmitBatch();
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
    const Letterbox box = Letterbox::Fit(w, h);
    // Drawn by its changed parts, a frame needs to know where each command draws.
    painter.ExactPrints(r.window || r.offscreenParts != Parts::Whole);
    const uint64_t print = r.drawer.Fingerprint(scene, box, painter);
    if (r.trusted && print == r.shown) return false;
    // Nothing on screen can be trusted (the first frame, or after a reset): the frame is drawn whole,
    // and a whole frame is right in the window's back buffer whether or not it keeps its picture, so it
    // goes there straight. The first frame then costs no window-sized texture and no copy of it.
    const bool whole = !r.trusted;

    // Which parts of the target show something else now.
    r.region.Begin(w, h);
    r.region.Add(painter.backgroundPrint(), SDL_Rect{0, 0, w, h});
    for (const Painter::CommandPrint& command : painter.commands()) r.region.Add(command.hash, command.box);
    if (whole || (!r.window && r.offscreenParts == Parts::Whole)) r.region.Forget();
    if (whole) r.layerRegion.Forget();  // a reset renderer loses what its textures held
    if (r.window) FinishCheck(target);
    // A window frame drawn whole passes the canvas by; it is kept, and the next frame by parts fills it
    // again whole (see lastThroughCanvas below).
    const bool passesCanvasBy = r.window && whole && r.back != BackBuffer::Kept;
    bool throughCanvas =
        r.window ? r.back != BackBuffer::Kept && !whole : r.offscreenParts == Parts::ThroughTexture;
    SDL_Texture* canvas = throughCanvas ? CanvasOf(target, w, h) : nullptr;
    if (throughCanvas && !canvas) {
        throughCanvas = false;  // drawn whole into the target instead
        r.region.Forget();
    }
    if (!throughCanvas && !passesCanvasBy) DropTexture(r.canvas);
    if (throughCanvas != r.lastThroughCanvas) r.region.Forget();  // the other holds another frame
    r.lastThroughCanvas = throughCanvas;
    r.shown = print;
    r.trusted = true;
    // Copied whole to the window anyway, the frame is drawn in a few larger parts (see DirtyRegion).
    const std::vector<SDL_Rect>& changed =
        r.region.Changed(throughCanvas ? DirtyRegion::FewRects : DirtyRegion::MaxRects);
    r.lastRects = changed.size();
    r.lastPixels = r.region.changedPixels();
    if (changed.empty()) {
        r.region.Keep();
        return false;  // nothing that shows changed (a fade below a colour step, a breath below a pixel)
    }

    painter.StartCounting();
    const size_t under = UpdateLayer(scene, target, box, painter, w, h);
    r.lastStill = under;
    if (throughCanvas) SDL_SetRenderTarget(target, canvas);
    painter.DrawCommands(under, SIZE_MAX, under > 0 ? r.layer : nullptr);
    // Grown where the frame is copied whole anyway (a GPU's way); straight into a window that keeps its
    // picture (llvmpipe under Xvfb) the pixels cost more than the draws and clips they save.
    if (throughCanvas)
        GrowOverCut(changed, r.grown, painter.commands(), under, w, h);
    else
        r.grown.assign(changed.begin(), changed.end());
    painter.BeginBatch();
    r.lastPixels = LimitToParts(painter, r.grown, w, h);
    r.drawer.Draw(scene, box, painter);
    painter.SubmitBatch();
    painter.LimitTo(nullptr);
    painter.DrawCommands(0, SIZE_MAX, nullptr);
    if (throughCanvas) {
        SDL_SetRenderTarget(target, nullptr);
        painter.CopyWhole(canvas);
    }
    r.region.Keep();
    ++r.drawn;
    if (r.window) StartCheck(target);
    r.counts.Record(painter.drawCalls(), painter.drawBatches(), painter.clipChanges(), painter.wholeCopies());
    r.fresh = true;
    r.unshown = true;
    return true;
}

// Makes the next DrawFrameIfChanged draw everything, even if the scene is unchanged, for when the
// target may have lost its picture.
void Renderer::Invalidate() {
    R().trusted = false;
}

bool Renderer::Present() {
    RenderState& r = R();
    if (!r.window || !r.unshown) return false;
    SDL_RenderPresent(r.window);
    // The back buffer's content is undefined after a present, so a capture must draw again.
    // `trusted` stays, as the window still shows this frame and an unchanged scene needs no new
    // one.
    r.fresh = false;
    r.unshown = false;
    return true;
}

bool Renderer::CaptureRgb(std::vector<uint8_t>& rgb, int& width, int& height) {
    RenderState& r = R();
    // Without a frame to read back, the shown scene is drawn first. That draw ends `trusted`, so
    // the draw system's next frame is drawn in full.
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
    // Rows are packed without padding, as PngEncoder::Encode expects: 540 by 960 takes 1555200
    // bytes.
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
    DropCanvas();
    r.painter.reset();
    DropOffscreen();
    r.window = nullptr;
    r.fresh = false;
    r.unshown = false;
    r.trusted = false;
}

void Renderer::InstallSystem() {
    Engine::AddSystem(Engine::Phase::Draw, "render", [](Scene& scene) { DrawFrameIfChanged(scene); });
    // A scene left takes its pictures with it, before the next one makes its own.
    Engine::AddSceneLoadedHook("render", [](Scene&) {
        if (R().painter) R().painter->LetGo();
    });
}

const DrawCounts& Renderer::drawCounts() {
    return R().counts;
}

long Renderer::lastDrawnPixels() {
    return R().lastPixels;
}

size_t Renderer::lastDrawnRects() {
    return R().lastRects;
}

size_t Renderer::lastStillCommands() {
    return R().lastStill;
}

bool Renderer::windowKeepsItsPicture() {
    return R().back == BackBuffer::Kept;
}

void Renderer::DrawOffscreenAs(Parts parts) {
    R().offscreenParts = parts;
    R().region.Forget();
}

// Counts captures that had to draw as well as the draw system's frames.
uint64_t Renderer::framesDrawn() {
    return R().drawn;
}

// Null until the first frame is fingerprinted or drawn, and again after Shutdown.
Painter* Renderer::painter() {
    return R().painter.get();
}

}  // namespace engine
