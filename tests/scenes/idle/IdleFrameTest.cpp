// An idle frame allocates nothing: the untouched main menu and a paused round tick, and the window's
// check of whether the still frame changed, without one heap allocation. Counted by replacing the global
// operator new of this test program; it counts only while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "board/BoardManager.h"
#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// Its own function, so a debugger can stop at a counted allocation and show who made it.
[[gnu::noinline]] void Counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// The compiler would take the free in these for a mismatch with the operator new it replaces. The
// replacements are global, as the language requires; everything else here is the file's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) Counted();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The library's own nothrow requests (a stable sort's buffer) are freed by the delete below: they come
// from the same malloc, or a sanitizer sees a new freed by the wrong delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) Counted();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// Allocations made by `ticks` ticks of the game as it stands.
long AllocationsOver(int ticks) {
    allocations = 0;
    counting = true;
    harness::TestCore::Step(ticks);
    counting = false;
    return allocations;
}

class IdleFrameTest : public ::testing::Test {
protected:
    harness::GameHarness game{{.seed = 5, .hour = 12}};
};

TEST_F(IdleFrameTest, TheUntouchedMainMenuAllocatesNothing) {
    game.Boot("MainMenu");
    game.Step(240);  // the menu has settled
    EXPECT_EQ(AllocationsOver(300), 0);

    // In a window every tick is fingerprinted to see whether the still menu needs drawing again.
    engine::Engine::SetDrawing(true);
    game.Step(2);
    const uint64_t drawn = engine::Renderer::framesDrawn();
    EXPECT_EQ(AllocationsOver(300), 0);
    EXPECT_EQ(engine::Renderer::framesDrawn(), drawn) << "the still menu was drawn again";
    engine::Engine::SetDrawing(false);
}

TEST_F(IdleFrameTest, APausedRoundAllocatesNothing) {
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    game.StepUntil([] { return !BoardManager::instance->IsEmptyBoardGameStatus(); });
    game.Step(120);
    game.PressBack();
    ASSERT_EQ(GameManager::instance->gameState, GameState::PAUSE);
    // The pause panel is open; beneath it the tiles breathe and, in a first round, the guide's finger
    // goes on showing the way. A first while of it drawn makes everything it shows once.
    engine::Engine::SetDrawing(true);
    game.Step(300);
    EXPECT_EQ(AllocationsOver(300), 0);
    engine::Engine::SetDrawing(false);
    EXPECT_EQ(AllocationsOver(300), 0);
}

}  // namespace
