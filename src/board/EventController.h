#pragma once
// EventController: turns the finger into board actions, once per frame tick and only while the round is
// PLAYING. A press on an animal fires it (a SpecialBlockEffect chain); holding over produce offers each
// tile to the path; lifting the finger hands the path to the clearing step with its observer chosen.
//
// The finger is followed sample by sample: every pointer event since the last tick is taken in order,
// and the stretch between two samples is walked in steps shorter than a tile, so each tile the finger
// crosses is offered to the path in turn however fast it moves or however slow the frame was. The press
// of a sample is followed by the hold step at the same point, as a finger that lands also rests there.
// Samples the UI owns (a control under the finger, a panel that blocks the board) never reach the board.
//
// The keys (and a gamepad) drive the same path through a cursor on the board: the directions move it a
// cell at a time (diagonals by two keys at once or by Q, E, Z, C); Confirm (Space, Enter, A) on a tile
// starts a path there, as a finger landing on it would; moving on offers each cell entered to the path
// by the same rules (same kind, touching, a step back takes the last tile off); Confirm again lets go of
// it, as a finger lifting. Confirm on an animal taps it. The cursor shows at the first key and hides at
// the first pointer motion; its cell is drawn with a ring.

#include "platform/core/Component.h"
#include "platform/core/DirectionKeys.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class Collider2D;
class SceneObject;
class StretchHits;
struct PointerSample;
}  // namespace engine

namespace tumbleton {

class Block;

class EventController final : public engine::Component {
public:
    static inline engine::Slot<EventController> instance;

    // The board's keys belong to this scene while it runs (see engine::Focus).
    void OnEnable() override;
    void OnDisable() override;
    // The input step.
    void Update() override;

    // The board cursor: whether it shows, and its cell (row 0 at the bottom, column 0 on the left).
    bool cursorShown() const { return cursorShown_; }
    int cursorRow() const { return cursorRow_; }
    int cursorCol() const { return cursorCol_; }
    // Whether a path was started by the keys and is not let go of yet.
    bool keyPathOpen() const { return keyPath_; }
    // The finished round's score goes to the ranking (called by the result screen). Without a score
    // calculator there is no round to report.
    static void OnResult();

private:
    // What the finger is over at one point. `swallowed`: nothing is done at that point, because the
    // collider blocks touches or is no tile (then `noTileLine` is logged).
    struct Touch {
        engine::Collider2D* hit = nullptr;
        Block* block = nullptr;
        bool swallowed = false;
    };
    // The pointer's part of the input step.
    void UpdatePointer();
    // `near`: the colliders near the stretch being walked, or nullptr to test the whole scene.
    static Touch Touched(engine::Vector2 canvasPoint, const char* noTileLine,
                         const engine::StretchHits* near = nullptr);
    void Follow(const engine::PointerSample& sample);
    // Each returns false when the point was swallowed.
    bool Pressed(engine::Vector2 canvasPoint);
    bool Held(engine::Vector2 canvasPoint, const engine::StretchHits* near = nullptr);
    // The hold step at every point of the stretch, in steps shorter than a tile.
    void Walk(engine::Vector2 fromCanvas, engine::Vector2 toCanvas);
    void Released();
    // Fires a tapped animal tile.
    void FireSpecialBlock(Block& block);
    // The collider under a canvas point, or nullptr.
    static engine::Collider2D* HitTest(engine::Vector2 canvasPoint,
                                       const engine::StretchHits* near = nullptr);

    // The keys' part of the input step.
    void FollowKeys();
    void MoveCursor(int dx, int dy);
    void ConfirmAtCursor();
    void ShowCursor(bool shown);
    // The ring drawn round the cursor's cell, made the first time it shows.
    engine::SceneObject& CursorArt();

    engine::DirectionKeys keys_;
    int cursorRow_ = 3, cursorCol_ = 3;  // the middle of the board
    bool cursorShown_ = false;
    bool keyPath_ = false;
    engine::Ref<engine::SceneObject> cursorArt_;
};

}  // namespace tumbleton
