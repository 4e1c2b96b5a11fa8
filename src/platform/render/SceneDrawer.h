#pragma once
// SceneDrawer: draws one frame of a scene in the game's draw order:
//   1. the background colour over the whole target (so the letterbox bars match the canvas),
//   2. world sprites by sortingOrder, then larger z first (nearer objects cover farther ones), then
//      creation order,
//   3. particle emitters by sortingOrder,
//   4. world-space canvases, then screen-space canvases by sortingOrder (see CanvasOrder), each
//      element after its parent: images, then labels of the same object,
//   5. over everything, a strip at the bottom for each problem the player must see (Log::Problem), and
//      while the run is muted (the M key) a small muted-speaker mark in the top right corner.
// Everything is clipped to the canvas rectangle of the letterbox, and what lies under a masking element
// (the rows of a scrolling list) to that element's rectangle too.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiElement.h"

namespace engine {

class Camera;
class Canvas;
class Image;
class Label;
class SpriteRenderer;

class SceneDrawer final {
public:
    // Draws with the renderer the painter is bound to.
    void Draw(Scene& scene, const Letterbox& box, Painter& painter);
    // What Draw would draw, as a hash (see Painter::BeginHash); nothing is drawn.
    uint64_t Fingerprint(Scene& scene, const Letterbox& box, Painter& painter);

    // Where the strip of a problem goes on the canvas, the newest (0) lowest and older ones above it:
    // above the bottom 150 units, where screens keep their navigation bar, and below the round's board.
    // Screens that put something of their own between the board and the bottom keep clear of it.
    static constexpr CanvasRect ProblemStrip(size_t fromBottom) {
        constexpr float Width = 680, Height = 60, Gap = 8, Bottom = 150;
        const float bottom = CanvasHeight - Bottom - static_cast<float>(fromBottom) * (Height + Gap);
        return {(CanvasWidth - Width) / 2, bottom - Height, (CanvasWidth + Width) / 2, bottom};
    }

    // The muted-speaker mark's place on the canvas: the top right corner, a finger's width across.
    static constexpr CanvasRect MutedMark() {
        constexpr float Side = 48, Margin = 4;
        return {CanvasWidth - Margin - Side, Margin, CanvasWidth - Margin, Margin + Side};
    }

private:
    struct Ordered {
        const SpriteRenderer* renderer;
        int order;
        float z;
        uint32_t index;
    };
    // Where world and canvas units land in the target.
    struct View {
        const Camera* camera;
        Letterbox box;
        float worldScale;  // target pixels per world unit
    };

    void DrawSprites(const Scene& scene, const View& view, Painter& painter);
    void DrawParticles(const Scene& scene, const View& view, Painter& painter);
    void DrawCanvas(Canvas& canvas, const View& view, Painter& painter);
    void DrawProblems(const Letterbox& box, Painter& painter);
    void DrawMutedMark(const Letterbox& box, Painter& painter);
    // The keyboard's focus ring over the focused control, above every canvas.
    void DrawFocusRing(const Scene& scene, const Letterbox& box, Painter& painter);
    // The renderer's clip: the letterbox's canvas, narrowed to `clip` (canvas units) when given.
    void SetClip(const CanvasRect* clip, const Letterbox& box);
    static void DrawImage(const Image& image, const Quad& quad, bool greyed, Painter& painter);
    static void DrawLabel(const Label& label, const Quad& quad, float unitPixels, bool greyed,
                          Painter& painter);

    std::vector<Ordered> sprites_;  // reused every frame, so a steady frame allocates nothing
    std::vector<const class ParticleEmitter*> emitters_;
    std::vector<Canvas*> canvases_;
    Painter* painter_ = nullptr;  // while Draw runs
    SDL_Rect viewport_{};
    SDL_Rect clip_{};
    bool clipSet_ = false;
};

}  // namespace engine
