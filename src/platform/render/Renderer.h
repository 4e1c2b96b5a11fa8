#pragma once
// Renderer: the one drawing path of both backends, through SDL_Renderer. Playing, it draws into the
// window's renderer; headless, into an off-screen 720 x 1280 picture made with SDL's software renderer
// (no video driver or display needed), created only when a picture is first asked for. A screenshot is
// therefore exactly what a player would see.
//
//   engine::Renderer::UseWindow(sdlRenderer);           // SDL backend, at start
//   engine::Renderer::SaveScreenshot("shot.png");       // the last drawn frame, written atomically
//   std::vector<uint8_t> png = engine::Renderer::CapturePng();   // the same picture in memory
//
// The draw system (InstallSystem) draws the active scene in the Draw phase of a tick; the engine runs
// that phase only while drawing is on. Main thread only.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/DrawCounts.h"

struct SDL_Renderer;

namespace engine {

class Painter;
class Scene;

class Renderer final {
public:
    // Draw into a window's renderer from now on; the window keeps owning it. Call Shutdown before the
    // window's renderer is destroyed.
    static void UseWindow(SDL_Renderer* renderer);
    // Draw into the off-screen picture, by default of the canvas's size (0 stands for it). It is made on
    // first need. Another size shows the letterbox as a window of that size would (tests and tools).
    static void UseOffscreen(int width = 0, int height = 0);
    static bool usingWindow();

    // Draws a scene into the target now (tools, tests, captures).
    static void DrawFrame(Scene& scene);
    // What the draw system does: draws the scene only when the frame would look different from the
    // last one drawn (its fingerprint changed: anything moved, faded, changed text or colour, or the
    // target changed size), so a still screen costs no drawing, and then only the parts of the target
    // that changed (DirtyRegion), each under a clip of its own. True when it drew.
    //
    // In a window, those parts are drawn straight into the back buffer when it keeps its pixels from
    // one frame to the next, which is checked (a pixel set one
    // frame and read back the next, once early on and then now and then). Where it does not (a
    // browser's canvas clears after each frame, a GPU may flip between buffers), the frame is kept in
    // a texture of the target's size, the changed parts drawn into it, and the whole copied to the
    // window before each present. The off-screen picture is drawn whole: SDL's software renderer
    // samples a scaled picture cut by a clip a little differently from the whole one, and headless
    // runs draw single frames anyway.
    static bool DrawFrameIfChanged(Scene& scene);
    // The next DrawFrameIfChanged draws whatever the fingerprint says (the window was uncovered,
    // resized or its renderer reset, so what is on screen can no longer be trusted).
    static void Invalidate();
    // Shows the drawn frame in the window (SDL backend, after each batch of ticks), when a frame was
    // drawn since the last present: a skipped frame leaves the previous picture on screen. True when it
    // presented. Afterwards the frame's pixels are gone from the back buffer, so a later capture draws
    // the scene again first.
    static bool Present();

    // The last drawn frame as 24-bit RGB, rows top to bottom. When nothing is drawn yet (or the frame has
    // been presented since), the active scene is drawn first; with no scene, false.
    static bool CaptureRgb(std::vector<uint8_t>& rgb, int& width, int& height);
    // That picture as a 24-bit RGB PNG; empty on failure (logged).
    static std::vector<uint8_t> CapturePng();
    // That picture written as PNG to `path` atomically (temporary file, then rename). False on failure.
    static bool SaveScreenshot(const std::filesystem::path& path);

    // Frees every texture and the off-screen picture (before SDL_Quit, or the window's renderer goes).
    static void Shutdown();

    // Installs the draw system into the Draw phase of the frame (once per process).
    static void InstallSystem();

    // Frames drawn since start (tests check that a headless run draws only what it was asked to).
    static uint64_t framesDrawn();
    // The draw calls and batches of every frame the draw system drew since start (see DrawCounts).
    static const DrawCounts& drawCounts();
    // The pixels and rectangles the draw system's last drawn frame drew again, and how many of its
    // first commands came from the still layer under them (see StillLayer).
    static long lastDrawnPixels();
    static size_t lastDrawnRects();
    static size_t lastStillCommands();
    // Whether the window's back buffer was found to keep its pixels between presents (see
    // DrawFrameIfChanged); false until the check has passed twice.
    static bool windowKeepsItsPicture();
    // How the off-screen picture is drawn by the draw system (tests): whole (the default), by its
    // changed parts straight into it, or by its changed parts into a kept texture copied onto it, as a
    // window that does not keep its picture is drawn.
    enum class Parts { Whole, Direct, ThroughTexture };
    static void DrawOffscreenAs(Parts parts);
    // The caches of the current target, for tests and tools; nullptr before anything is drawn.
    static Painter* painter();
};

}  // namespace engine
