#pragma once
// Block: the tile component every piece of the board carries. It holds the tile's kind and grid cell,
// falls into a gap by a fixed step per tick, drives the tile's animator and plays its voice, and holds
// the path connector while the tile is on the player's path.
//
// The landing protocol: whoever starts a clear empties `observers`, calls PrepareEatBlock(), adds one
// observer and then clears. Every SetMove() counts up numBlock, every landing numHandled; the landing
// that makes them equal sets the round PLAYING and then notifies the observers.

#include <memory>
#include <vector>

#include "board/BlockTypes.h"
#include "board/ObserverHandle.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace tumbleton {

class LineRender;

class Block : public engine::Component {
public:
    BlockType type = BlockType::Apple;   // set on the template
    engine::Ref<engine::Animator> anim;  // the tile's own animator, looked up at creation
    int x = 0;                           // column, 0 = leftmost
    int y = 0;                           // row, 0 = bottom
    float gravity = 1;                   // fall step per tick: 0.3 while falling, 0 after landing
    int score = 0;                       // points when cleared; set on the template
    bool isMoving = false;
    engine::Vector3 direction;                 // the fall target (world); only its height is used
    static constexpr float diff = 0.9442858f;  // height of one row, as the fall targets count it
    engine::Ref<LineRender> lineRender;        // the connector held while on the path; empty otherwise
    bool excited = false, sleep = false, wakeup = false;  // the last animation set; at most one is true

    // Landing counters and the observer list, shared by every tile.
    static inline int numBlock = 0;
    static inline int numHandled = -1;
    static inline std::vector<ObserverHandle> observers;

    // Each tile class acts on its own states (NormalBlock, SpecialBlock).
    virtual void SetState(BlockState state) = 0;

    // Same kind, or either tile a Sun.
    bool IsSameType(const Block& block) const;
    static bool CheckSameType(BlockType t1, BlockType t2);
    // Within one row and one column of this tile; true for the tile itself.
    bool IsNear(const Block& another) const;
    static bool IsSpecialBlock(BlockType type);
    static bool IsSpecialBlock(const Block& block);

    // Starts the fall towards `direction`, which must already hold the target.
    void SetMove();
    void SetDerection(engine::Vector3 target);
    // Lowers the fall target by one row.
    void MoveDown();

    // Takes a connector from the pool if this tile holds none and shows the piece towards `newBlock`.
    void DrawLine(const Block& newBlock);
    Trend CheckBlockTrend(const Block& block) const;

    void ChangeAnimation(BlockAnimationState state);
    void PlaySoundForBlockType() const;

    // Resets the landing counters for a new clear.
    static void PrepareEatBlock();
    // Registers an observer of the next landing (a component; held weakly).
    static void AddObserver(BlockObserver& observer) { observers.emplace_back(observer); }
    // Registers a plain observer; the list keeps it alive until it is emptied.
    static void AddObserver(std::shared_ptr<BlockObserver> observer) {
        observers.emplace_back(std::move(observer));
    }

    // Ends a clear in which nothing fell, as its last landing would: PLAYING, then the observers.
    static void NotifyLandedNow();

    void Awake() override;
    // The fall step.
    void Update() override;

protected:
    void SetFalseAll();
    // The animation of a tile at rest: dancing while a combo run is excited, asleep otherwise.
    static BlockAnimationState RestingAnimation();
    // Hides the held connector and hands it back to the pool.
    void GiveBackConnector();
    // What every cleared tile does first: a word if it is still falling, its voice, back to Normal.
    void PrepareDestroy();
    // Calls Execute() on every observer, in list order.
    static void Notify();

private:
    void Land();

    // Which clear set this tile falling. A landing counts only for the clear whose counters are current,
    // so tiles of an earlier clear still in the air when the counters were reset cannot end the new one.
    static inline long clearSerial = 0;
    long movingFor = 0;
};

}  // namespace tumbleton
