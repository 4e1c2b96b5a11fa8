/*
 * Drives the lesson and the one-time tips from one frame step, which hides everything and does
 * nothing more once the round is over. The lesson holds the round clock from Start until a cleared
 * path or Skip ends it through EndLesson; in between, a finger loops over a path of cells. Tips
 * come from a board scan and from ShowItemTip, pass through one queue and show one at a time,
 * waiting while the lesson's line is visible. Profile bits tell what earlier rounds showed, and
 * queuedBits_ covers tips still waiting.
 */
#include "round/FirstVisitGuide.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/ScreenArt.h"
#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/SuggestionMove.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "profile/Item.h"
#include "round/LoadTime.h"
#include "round/RoundArt.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"

namespace tumbleton {

namespace {
// Rows and columns the scans below cover: cells run from 0 to 6 both ways.
constexpr int Side = 7;
// The finger's round trip: it presses on the first tile, moves on a tile at a time, lifts and waits.
constexpr float PressSeconds = 0.45f;
constexpr float StepSeconds = 0.5f;
constexpr float LiftSeconds = 0.9f;
constexpr float FingerTipBelowCentre = 38;  // the glyph's tip is above its centre
constexpr size_t TipLineLength = 34;
constexpr float WellDoneWidth = 640;  // what 540 units of 30-unit text hold

// One row per special tile: LookForSpecials searches the board for kind, and bit is the profile
// flag that stops the tip from coming again.
struct SpecialTip {
    BlockType kind;
    int bit;
    const char* picture;
    const char* text;
};
constexpr std::array<SpecialTip, 4> SpecialTips{{
    {BlockType::Sun, FirstVisitGuide::SunTip, "☀", "A Sun joins a path of any kind"},
    {BlockType::Bunny, FirstVisitGuide::BunnyTip, "🐰", "Tap the Bunny: it clears its row"},
    {BlockType::Puppy, FirstVisitGuide::PuppyTip, "🐶", "Tap the Puppy: it clears around it"},
    {BlockType::Bird, FirstVisitGuide::BirdTip, "🐦", "Tap the Bird: it clears one kind"},
}};

// EFFECT counts as well, so the display timers run on while a clear settles; in PAUSE they stand
// still.
bool PlayGoesOn() {
    const GameState state = RoundState::Current();
    return state == GameState::PLAYING || state == GameState::EFFECT;
}

bool RoundOver() {
    const GameState state = RoundState::Current();
    return state == GameState::GAMEOVER || state == GameState::RESULT;
}

// Only plain tiles of one kind join here. Suns and special blocks are left out, so the fallback
// path shows three like tiles; a null tile joins nothing.
bool Joins(const Block* a, const Block* b) {
    return a && b && !Block::IsSpecialBlock(*a) && !Block::IsSpecialBlock(*b) && a->type != BlockType::Sun &&
           a->type == b->type;
}
}  // namespace

void FirstVisitGuide::Start() {
    if (finger) finger->SetActive(false);
    if (lesson) lesson->SetActive(false);
    if (tip) tip->SetActive(false);
    // HoldClock is called with false too, so a profile that has had the lesson starts with the
    // clock free and its line hidden.
    lessoning_ = !Attributes::TipSeen(LessonTip);
    HoldClock(lessoning_);
}

void FirstVisitGuide::HoldClock(bool hold) {
    if (LoadTime::instance) LoadTime::instance->waitsForFirstClear = hold;
    if (clockLine) clockLine->SetActive(hold);
}

void FirstVisitGuide::OnDestroy() {
    Attributes::SaveTipsSeen();
}

void FirstVisitGuide::Update() {
    if (RoundOver()) {
        if (finger) finger->SetActive(false);
        if (lesson) lesson->SetActive(false);
        if (tip) tip->SetActive(false);
        if (clockLine) clockLine->SetActive(false);
        return;
    }
    // The order matters: the lesson's line is brought up to date before StepTips checks whether it
    // shows, and a tip queued by the scan can appear in the same frame.
    StepLesson();
    LookForSpecials();
    StepTips();
}

// ---- The lesson -------------------------------------------------------------------------------------

void FirstVisitGuide::StepLesson() {
    // Tested before lessoning_, which EndLesson has already cleared by the time this closing line
    // counts down.
    if (wellDoneLeft_ > 0) {
        if (PlayGoesOn()) wellDoneLeft_ -= engine::Time::deltaTime;
        if (wellDoneLeft_ <= 0 && lesson) lesson->SetActive(false);
        return;
    }
    if (!lessoning_) return;
    if (RoundTally::Current().paths > 0) {
        EndLesson(true);
        return;
    }
    if (!started_) {
        // It starts with play, on a board at rest.
        if (!RoundState::IsPlaying() || !BoardManager::instance ||
            BoardManager::instance->IsEmptyBoardGameStatus())
            return;
        // Latched, so the wait for a settled board happens once and a later EFFECT does not stop
        // the finger.
        started_ = true;
        if (lesson) lesson->SetActive(true);
        if (lessonText) lessonText->SetText("Drag across three of a kind");
        if (skip) skip->SetActive(true);
    }
    // Searched again each frame while no path is found; a found path is kept until the lesson
    // ends.
    if (demo_.empty()) FindDemoPath();
    lessonTime_ += engine::Time::deltaTime;
    MoveFinger();
}

void FirstVisitGuide::FindDemoPath() {
    demo_.clear();
    const BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    // The move the board's search found is the one its hint lights: the finger shows the same path.
    if (const SuggestionMove* search = board->suggetionMove.Get(); search && search->searchPath.size() >= 3) {
        for (const engine::Ref<Block>& tile : search->searchPath) {
            // One missing tile voids the whole path, and the scan below takes over.
            if (!tile) {
                demo_.clear();
                break;
            }
            // Cells are stored as row, then column, so the tile's y goes into the vector's x;
            // MoveFinger reads them back in that order.
            demo_.push_back({static_cast<float>(tile->y), static_cast<float>(tile->x)});
        }
        if (!demo_.empty()) return;
    }
    // No search on this board (a test's bare board): the first three touching tiles of one kind.
    // From the bottom row up.
    for (int r = 0; r < Side; ++r)
        for (int c = 0; c < Side; ++c) {
            const Block* first = board->GetBlock(r, c);
            // Neighbours include diagonals. From (0, 0) the cell (0, 1) is tried before (1, 0).
            for (int r2 = r - 1; r2 <= r + 1; ++r2)
                for (int c2 = c - 1; c2 <= c + 1; ++c2) {
                    if (r2 < 0 || c2 < 0 || r2 >= Side || c2 >= Side || (r2 == r && c2 == c)) continue;
                    const Block* second = board->GetBlock(r2, c2);
                    if (!Joins(first, second)) continue;
                    for (int r3 = r2 - 1; r3 <= r2 + 1; ++r3)
                        for (int c3 = c2 - 1; c3 <= c2 + 1; ++c3) {
                            if (r3 < 0 || c3 < 0 || r3 >= Side || c3 >= Side) continue;
                            // The third tile has to touch the second only, but must be neither the
                            // second nor the first again.
                            if ((r3 == r2 && c3 == c2) || (r3 == r && c3 == c)) continue;
                            if (!Joins(second, board->GetBlock(r3, c3))) continue;
                            demo_ = {{static_cast<float>(r), static_cast<float>(c)},
                                     {static_cast<float>(r2), static_cast<float>(c2)},
                                     {static_cast<float>(r3), static_cast<float>(c3)}};
                            return;
                        }
                }
        }
}

void FirstVisitGuide::MoveFinger() {
    const BoardManager* board = BoardManager::instance.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!finger || demo_.empty() || !board || !camera) {
        if (finger) finger->SetActive(false);
        return;
    }
    const float steps = static_cast<float>(demo_.size() - 1);
    // For three tiles: 0.45 s of press, two steps of 0.5 s and 0.9 s of lift make 2.35 s. The
    // finger rests on the last tile from 1.45 s and hides after 1.81 s.
    const float cycle = PressSeconds + StepSeconds * steps + LiftSeconds;
    const float t = std::fmod(lessonTime_, cycle);
    const bool lifted = t > PressSeconds + StepSeconds * steps + LiftSeconds * 0.4f;
    finger->SetActive(!lifted);
    // Where along the path: 0 on the first tile, 1 on the second, ...
    const float along = std::clamp((t - PressSeconds) / StepSeconds, 0.f, steps);
    // Capped at the last segment so that from + 1 stays in range: with three tiles, along = 2
    // gives from = 1 and part = 1, the third tile. This relies on a path of at least two cells;
    // FindDemoPath leaves three or more, or none.
    const size_t from = std::min(static_cast<size_t>(along), demo_.size() - 2);
    const float part = along - static_cast<float>(from);
    const auto canvasOf = [&](engine::Vector2 cell) {
        return camera->WorldToScreenPoint(
            board->CellPosition(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    };
    const engine::Vector2 a = canvasOf(demo_[from]);
    const engine::Vector2 b = canvasOf(demo_[from + 1]);
    const engine::Vector2 at{a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part};
    // Half the canvas is taken off because the finger's position counts from the screen's centre.
    finger->localPosition = {at.x - engine::CanvasWidth / 2,
                             at.y - engine::CanvasHeight / 2 + FingerTipBelowCentre, 0};
    // Pressed a little smaller while it drags.
    const float scale = t < PressSeconds * 0.5f ? 1.f : 0.9f;
    finger->localScale = {scale, scale};
}

// Both ways out free the clock and mark the lesson as seen; only a cleared path keeps the line up,
// for WellDoneSeconds.
void FirstVisitGuide::EndLesson(bool wellDone) {
    lessoning_ = false;
    demo_.clear();
    HoldClock(false);
    Attributes::MarkTipSeen(LessonTip);  // written when the round is settled, paused or left
    if (finger) finger->SetActive(false);
    if (skip) skip->SetActive(false);
    if (!wellDone) {
        if (lesson) lesson->SetActive(false);
        return;
    }
    if (lessonText) {
        // The whole line is the text's now that Skip has gone.
        lessonText->gameObject().localPosition.x = 0;
        lessonText->size.x = WellDoneWidth;
        lessonText->SetText("Well done! Longer paths\nleave special tiles");
    }
    wellDoneLeft_ = WellDoneSeconds;
}

void FirstVisitGuide::Skip() {
    // The guard keeps a late call from cutting off the closing line.
    if (lessoning_) EndLesson(false);
}

// ---- The tips ---------------------------------------------------------------------------------------

void FirstVisitGuide::LookForSpecials() {
    const BoardManager* board = BoardManager::instance.Get();
    if (!board || !PlayGoesOn()) return;
    for (const SpecialTip& special : SpecialTips) {
        if (Attributes::TipSeen(special.bit) || (queuedBits_ & special.bit)) continue;
        bool onBoard = false;
        for (int r = 0; r < Side && !onBoard; ++r)
            for (int c = 0; c < Side && !onBoard; ++c)
                if (const Block* block = board->GetBlock(r, c); block && block->type == special.kind)
                    onBoard = true;
        if (onBoard) Queue({special.bit, special.picture, special.text});
    }
}

void FirstVisitGuide::ShowItemTip(const Item& item) {
    // Other ids have no tip bit. Ids 1 to 4 map to 32, 64, 128 and 256, just past BirdTip at 16.
    if (item.id < 1 || item.id > 4) return;
    const int bit = ItemTip(item.id);
    if (Attributes::TipSeen(bit) || (queuedBits_ & bit)) return;
    Queue({bit, item.sprite, item.description});
}

// Does not check for duplicates itself: callers test queuedBits_ first. Bits are never taken out
// again, so a tip is queued at most once in this component's life.
void FirstVisitGuide::Queue(Tip next) {
    queuedBits_ |= next.bit;
    tips_.push_back(std::move(next));
}

void FirstVisitGuide::StepTips() {
    if (!tip) return;
    if (tip->activeSelf()) {
        if (PlayGoesOn()) tipLeft_ -= engine::Time::deltaTime;
        // The next tip waits for a later frame, since this branch returns either way.
        if (tipLeft_ <= 0) HideTip();
        return;
    }
    // The lesson's line has the place below the board while it shows.
    if (tips_.empty() || (lesson && lesson->activeSelf())) return;
    const Tip next = tips_.front();
    tips_.pop_front();
    // Marked when shown rather than when queued, so a tip still waiting as the round ends comes
    // again in a later round.
    Attributes::MarkTipSeen(next.bit);
    if (tipText) tipText->SetText(RoundArt::WrapWords(next.text, TipLineLength));
    if (tipPicture) tipPicture->sprite = ScreenArt::PictureSprite(next.picture);
    tipLeft_ = TipSeconds;
    tip->SetActive(true);
}

void FirstVisitGuide::HideTip() {
    if (tip) tip->SetActive(false);
    tipLeft_ = 0;
}

// Gives the label's text as StepTips wrapped it, which may differ from the tip's source text.
std::string FirstVisitGuide::TipShown() const {
    if (!tip || !tip->activeSelf() || !tipText) return {};
    return tipText->text();
}

}  // namespace tumbleton
