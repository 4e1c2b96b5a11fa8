/*
 * Feeds lists of hashed draw commands to a DirtyRegion and checks which rectangles it asks to have
 * drawn again. A frame runs as Begin, one Add per command in drawing order, then Changed. Keep
 * makes that frame the one the next is compared with, so the tests call it between frames, and
 * Forget drops it. The checks look at coverage, the number of rectangles and the changed area, not
 * at exact rectangles.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DirtyRegion.h"

namespace {

using namespace engine;

struct Command {
    uint64_t hash;
    SDL_Rect box;
};

// Runs one frame but does not keep it; the caller decides that. The result is a reference, so read
// it before the region begins another frame.
const std::vector<SDL_Rect>& Frame(DirtyRegion& region, const std::vector<Command>& commands, int w = 540,
                                   int h = 960) {
    region.Begin(w, h);
    for (const Command& c : commands) region.Add(c.hash, c.box);
    return region.Changed();
}

// True only if a single rectangle holds the whole box: the overlap must equal the box itself. A
// box covered by two rectangles together counts as not covered.
bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& box) {
    for (const SDL_Rect& r : rects) {
        SDL_Rect both;
        if (SDL_IntersectRect(&r, &box, &both) && SDL_RectEquals(&both, &box)) return true;
    }
    return false;
}

TEST(DirtyRegionTest, OnlyTheCellsWhoseCommandsChangedAreDrawnAgain) {
    const Command sky{1, {0, 0, 540, 960}}, tile{2, {100, 100, 50, 50}}, far{3, {400, 800, 30, 30}};
    DirtyRegion region;
    EXPECT_EQ(Frame(region, {sky, tile, far}).size(), 1u) << "nothing kept: the whole target";
    region.Keep();
    EXPECT_TRUE(Frame(region, {sky, tile, far}).empty()) << "the same commands: nothing to draw";
    region.Keep();

    // The tile moves and the far one changes its picture: two small parts, the old and new places.
    const Command moved{2, {130, 100, 50, 50}}, changed{4, {400, 800, 30, 30}};
    const std::vector<SDL_Rect>& parts = Frame(region, {sky, moved, changed});
    EXPECT_TRUE(Covers(parts, tile.box) && Covers(parts, moved.box) && Covers(parts, changed.box));
    EXPECT_LT(region.changedPixels(), 540 * 960 / 20);
    region.Keep();

    // The same commands in another order draw other pixels where they meet.
    const Command over{5, {110, 110, 60, 60}};
    // This frame is kept without asking for its changes. The moved tile and the new box overlap,
    // so swapping them changes pixels although the set of hashes stays the same.
    region.Begin(540, 960);
    for (const Command& c : {sky, moved, over}) region.Add(c.hash, c.box);
    region.Keep();
    EXPECT_FALSE(Frame(region, {sky, over, moved}).empty());
    region.Keep();

    // A spoilt pixel, a lost target and another size are drawn again.
    region.Spoil({0, 0, 1, 1});
    EXPECT_TRUE(Covers(Frame(region, {sky, over, moved}), {0, 0, 1, 1}));
    region.Keep();
    region.Forget();
    EXPECT_EQ(Frame(region, {sky, over, moved}).size(), 1u);
    EXPECT_EQ(region.changedPixels(), 540 * 960);
    region.Keep();
    // Keeping a frame leaves its changed area readable until the next one begins.
    EXPECT_EQ(region.changedPixels(), 540 * 960);
    Frame(region, {sky, over, moved}, 720, 1280);
    EXPECT_EQ(region.changedPixels(), 720 * 1280);
}

TEST(DirtyRegionTest, ManyScatteredChangesAreJoinedIntoAFewRectangles) {
    DirtyRegion region;
    std::vector<Command> before, after;
    for (int i = 0; i < 49; ++i) {
        // Seven by seven cells, 67 apart and 54 x 51 in size, so gaps separate them and the 49
        // changes must be joined to stay within the limit.
        const SDL_Rect cell{30 + (i % 7) * 67, 320 + (i / 7) * 67, 54, 51};
        before.push_back({static_cast<uint64_t>(i), cell});
        // Hashes 100 to 148 match none of the earlier 0 to 48, so every cell counts as changed,
        // and each box also moves down one pixel.
        after.push_back({static_cast<uint64_t>(i + 100), {cell.x, cell.y + 1, cell.w, cell.h}});
    }
    Frame(region, before);
    region.Keep();
    const std::vector<SDL_Rect>& parts = Frame(region, after);
    EXPECT_LE(parts.size(), DirtyRegion::MaxRects);
    for (const Command& c : after) EXPECT_TRUE(Covers(parts, c.box));
    EXPECT_LT(region.changedPixels(), 540 * 960 / 2) << "the board, not the screen";
    // Restores the first frame as the kept one, so the same changes can be asked for again with a
    // lower limit on rectangles.
    region.Forget();
    Frame(region, before);
    region.Keep();
    region.Begin(540, 960);
    for (const Command& c : after) region.Add(c.hash, c.box);
    const std::vector<SDL_Rect>& few = region.Changed(DirtyRegion::FewRects);
    EXPECT_LE(few.size(), DirtyRegion::FewRects);
    for (const Command& c : after) EXPECT_TRUE(Covers(few, c.box));
}

}  // namespace
