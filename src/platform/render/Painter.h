#pragma once
// Painter: puts one sprite or one text on the SDL renderer at a rectangle in target pixels, with a tint,
// a rotation and a horizontal fill. It owns the caches of generated shapes, rendered texts and emoji,
// all bound to the one SDL renderer it draws with.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DiscStrip.h"
#include "platform/render/DriverQueue.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Label.h"

namespace engine {

// A rectangle in target pixels by its centre, turned `angle` degrees clockwise on screen about the centre.
// `fill` below 1 keeps only the left part (the unturned rectangle is cut, then turned).
struct Quad {
    float cx = 0, cy = 0, w = 0, h = 0;
    float angle = 0;
    bool flipX = false, flipY = false;
    float fill = 1;
};

struct TextStyle {
    float pixelSize = 36;
    float outlinePixels = 0;
    Color color = Color::White();
    Color outline = Color::Black();
    TextAlign align = TextAlign::Center;
    bool bold = true;
    // Above 0: the text is drawn smaller when it would be wider than its box at pixelSize, as small as it
    // must to fit but never below this (large text kept inside its label, never below its normal size).
    float fitDownTo = 0;
};

class Painter final {
public:
    // Draws with `renderer` from now on; the caches are emptied when it is another one.
    void Bind(SDL_Renderer* renderer);
    void Clear();
    // Lets go of every shape, text and emoji picture, keeping the fonts open: a new scene makes what it
    // draws, and the last one's pictures do not stay beside them.
    void LetGo();
    // Marks the start of a frame for the caches' least-recently-used order; now and then the caches let
    // go of what has not been drawn for ExpireAge frames (a screen left a while ago).
    void BeginFrame();
    static constexpr uint64_t ExpireAge = 600;

    // Fingerprinting instead of drawing: between BeginHash and EndHash every Draw call folds what it
    // would draw (the picture, its colour as drawn, its rectangle in whole pixels, the clip) into a hash
    // of the frame and draws nothing. Two frames with the same hash look the same, so a frame whose hash
    // did not change needs no drawing. The textures the frame needs are made on the way (shapes, emoji,
    // texts), so the drawing that follows never makes one between its draws: on a GL renderer each
    // texture made mid-frame waits for the draws before it to be finished. A software renderer does
    // not wait, so there (unless exact prints are asked for) shapes and texts are made as they are
    // drawn, and fewer of them are held at once; their prints then fold the rectangle asked for and
    // may touch the whole target.
    void BeginHash();
    // Whether every command's print must say exactly what it draws where, also on a software renderer
    // (a target drawn by its changed parts); otherwise see BeginHash.
    void ExactPrints(bool on) { exact_ = on; }
    uint64_t EndHash();
    bool hashing() const { return hashing_; }
    // Forgets what was folded so far: what was drawn before is covered and no longer counts.
    void RestartHash();
    // Folds the plain bytes of a value into the frame's hash (the drawer's background and clips).
    template <class T>
    void Fold(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        FoldBytes(&value, sizeof value);
    }
    // Each command (top-level Draw call) of the last hashed frame, in draw order: its own hash and the
    // target pixels it may touch, within its clip (see DirtyRegion). `background` is the frame's start.
    struct CommandPrint {
        uint64_t hash;
        SDL_Rect box;
    };
    const std::vector<CommandPrint>& commands() const { return commands_; }
    uint64_t backgroundPrint() const { return background_; }

    // Draws only inside `rect` of the target (nullptr: all of it) from the next StartFrame on: the frame
    // starts by filling the rectangle with the background, every clip is narrowed to it, and a command
    // of the last hashed frame whose pixels lie outside it is skipped. The frame drawn must be the one
    // just hashed.
    void LimitTo(const SDL_Rect* rect);
    // The same for several parts of the target, which must not overlap: the scene is walked once, each
    // part starts from the background (or `under`), and a command reaching into any of them is drawn,
    // once where it lies wholly inside them (no clip), else under each part's clip it reaches into.
    void LimitToParts(const std::vector<SDL_Rect>& parts);
    // Draws only the commands numbered [from, to) of the last hashed frame from the next StartFrame on,
    // starting each part from `under` (a picture of the target's size holding the commands before
    // `from`, copied opaque) instead of the background; (0, SIZE_MAX, nullptr) draws every command.
    void DrawCommands(size_t from, size_t to, SDL_Texture* under);
    // Starts counting the draw calls of a frame (see drawCalls); a frame may be drawn in several parts.
    void StartCounting();
    // Copies `texture`, of the target's size, over the whole target as an opaque picture (a frame kept
    // in a texture shown), counted as a draw call.
    void CopyWhole(SDL_Texture* texture);

    // Batching: from BeginBatch to SubmitBatch the copies and fills of every frame or part drawn are
    // held back and then handed to SDL in an order that lets its GL renderers send long runs of them as
    // one draw: SDL merges consecutive copies of one texture and blending with no change of clip. A copy
    // moves ahead of the ones before it only past those whose pixels it does not touch, so the picture
    // is the same pixel for pixel; one that lies inside its clip needs no clip at all, so the parts of a
    // frame (each under a clip of its own when drawn one by one) share their runs. SubmitBatch must come
    // before the render target changes. Only where every texture the frame needs was made before it is
    // drawn (a GPU renderer, or exact prints: see BeginHash); elsewhere each call goes to SDL at once.
    void BeginBatch();
    void SubmitBatch();
    bool batching() const { return batching_; }

    // The frame's start: the whole target cleared to `background` (or the limit's rectangle filled with
    // it), with no clip. Then SetClip limits the draws that follow; EndFrame ends the frame.
    void StartFrame(Color background);
    void SetClip(const SDL_Rect& clip);
    void EndFrame();

    // Shapes and emoji, tinted (a shape's fill and the tint multiply). Greyed, the result is washed out
    // and dimmed, as a control that cannot be pressed is drawn.
    void DrawSprite(const Sprite& sprite, Color tint, const Quad& quad, bool greyed = false);
    // A rounded box with its corner radius and edge blur in pixels (panel borders need exact insets).
    void DrawBox(Color color, const Quad& quad, float radiusPixels, float softPixels = 0);
    // Text laid in `box`: aligned left, centred or right, centred vertically, turned with the box.
    void DrawText(std::string_view text, const TextStyle& style, const Quad& box);

    static Color Greyed(Color c);
    static Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    // What the last drawn frame handed to SDL_Renderer (see DrawCounts): its draw calls, the runs of
    // them with one texture and blending and no change of clip, which SDL sends as one draw, the
    // changes of clip, and the copies over the whole target.
    int drawCalls() const { return drawCalls_; }
    int drawBatches() const { return drawBatches_; }
    int clipChanges() const { return clipChanges_; }
    int wholeCopies() const { return wholeCopies_; }

    ShapeCache& shapes() { return shapes_; }
    TextCache& texts() { return texts_; }
    GlyphAtlas& glyphs() { return glyphs_; }

private:
    // Lays out and draws one text (DrawText without its bracket and print).
    void LayText(std::string_view text, const TextStyle& style, const Quad& box);
    // Brackets one top-level command: counts it, records its print, and says whether to skip it (its
    // pixels lie outside the limit).
    bool BeginCommand();
    void EndCommand();
    struct Command {
        explicit Command(Painter& p) : painter(p), skip(p.BeginCommand()) {}
        ~Command() { painter.EndCommand(); }
        Painter& painter;
        const bool skip;
    };
    // Sets SDL's clip to the drawer's clip narrowed to the limit.
    void ApplyClip();
    void FoldBytes(const void* data, size_t size);
    void FoldText(std::string_view text);
    void FoldSprite(const Sprite& sprite);
    void DrawShape(const Sprite& sprite, Color color, const Quad& quad);
    void DrawGlyph(const Sprite& sprite, Color tint, const Quad& quad);
    // `quarter`: the texture is a large shape's quarter (see ShapeCache), drawn as its mirrored pieces.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, Color color, const Quad& quad,
              bool quarter = false);
    // One copy or opaque fill for SDL, with what it needs: the clip (none when it lies inside it) and
    // the pixels it may touch.
    struct Call {
        SDL_Texture* texture;  // nullptr: an opaque fill of `dst` in the colour
        SDL_Rect src;
        SDL_FRect dst;
        float angle;
        SDL_FPoint centre;
        int flip;
        Uint8 rgba[4];
        bool clipped;
        SDL_Rect clip;
        SDL_Rect reach;
        int next;  // the next call of its run (see Run), -1 at the end
    };
    // A run of held-back calls that SDL can send as one draw: one texture (or fill), one clip.
    struct Run {
        SDL_Texture* texture;
        bool clipped;
        SDL_Rect clip;
        SDL_Rect bounds;  // every call's reach
        int first, last;
    };
    // Hands `call` to SDL now (not batching), or holds it back in the run it can join.
    // `exact`: the pixels it may touch.
    void Issue(Call& call, const SDL_Rect& exact);
    void Place(const Call& call);
    // Hands SDL every call held so far, in its runs.
    void SendHeld();
    // Whether a pixel of one run's calls is a pixel of the other's.
    bool RunsTouch(const Run& a, const Run& b) const;
    void Hold(const Call& call);
    void Send(const Call& call);
    // Sets SDL's clip for the next call when it differs from the one set.
    void UseClip(bool clipped, const SDL_Rect& clip);
    // Counts one call handed to SDL: `texture` (nullptr for a fill or clear) continues the batch when
    // it is the one the last call drew with.
    void CountCall(SDL_Texture* texture);

    // The print of a shape or text on a software renderer without exact prints (see BeginHash): true when
    // it was folded so and is not to be made now.
    bool FoldedAsAsked(const Quad& quad, Color color);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // drawing on a software renderer: see BeginHash
    bool exact_ = false;
    ShapeCache shapes_;
    TextCache texts_;
    GlyphAtlas glyphs_;
    DriverQueue queue_;
    DiscStrip discs_;  // small discs (sparkles) in one texture, so a shower of them is one run
    uint64_t frame_ = 0;
    uint64_t hash_ = 0;
    bool hashing_ = false;
    uint64_t own_ = 0;                    // the current command's own hash
    SDL_Rect box_{};                      // the pixels the current command may touch, so far
    std::vector<CommandPrint> commands_;  // reused, so a steady frame allocates nothing
    uint64_t background_ = 0;
    std::vector<TextCache::Piece> pieces_;  // the text being drawn, reused
    int depth_ = 0;                         // nesting of Draw calls (a sprite drawn as a box is one command)
    size_t command_ = 0;                    // the current command's number in the frame
    SDL_Rect clip_{};                       // the drawer's clip
    bool clipped_ = false;                  // a clip is set (else the whole target)
    bool clipEmpty_ = false;                // the clip, narrowed to the limit, holds no pixel
    std::vector<SDL_Rect> parts_;           // the parts drawn again (see LimitToParts), reused
    SDL_Rect limit_{};                      // their bounds
    bool limited_ = false;
    size_t from_ = 0, to_ = SIZE_MAX;  // the commands drawn
    SDL_Texture* under_ = nullptr;     // what the drawing starts from instead of the background
    int drawCalls_ = 0, drawBatches_ = 0, clipChanges_ = 0, wholeCopies_ = 0;
    SDL_Texture* batchTexture_ = nullptr;  // the texture of the batch being counted; none after a clip
    bool batching_ = false;
    bool batchStarted_ = false;  // a frame of the batch has begun (the caches' frame counts once)
    std::vector<Call> held_;     // reused, so a steady frame allocates nothing
    std::vector<Run> runs_;
    std::vector<int> pending_;  // the runs not yet sent (see SendHeld), reused
    // The clip last handed to SDL; unknown at a frame's start (a change of target moves SDL's clip).
    bool sdlClipKnown_ = false, sdlClipped_ = false;
    SDL_Rect sdlClip_{};
};

}  // namespace engine
