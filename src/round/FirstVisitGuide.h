#pragma once
// FirstVisitGuide: what a new player is shown, once per profile, without a rule of the round changing.
// - The lesson: in a profile's first round, once play starts, a finger drags over the path the board's
//   hint lights (the move search's own), again and again, with "Drag across three of a kind" and a Skip
//   button below the board, until the player clears a path (then "Well done!" for a moment) or taps
//   Skip. Until then the round clock waits at its full time, and a line under it says "The clock starts
//   with your first clear". The lesson is stored as done then; a round left before either shows it
//   again next time.
// - The tips: the first time a Sun, a Bunny, a Puppy or a Bird lies on the board, and the first time an
//   item's panel shows, one line below the board says what it does. A tap hides it, or it hides itself
//   after a few seconds of the round (it waits under the pause panel). Each tip is stored as seen when it
//   shows. Tips that come together show one after another, after the lesson.
// Nothing of it takes a touch meant for the board; it hides at the end of play.
//
//   guide.ShowItemTip(item);   // the HUD, when the item's panel shows

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Slot.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class Item;

class FirstVisitGuide final : public engine::Component {
public:
    // The profile's bits (Attributes::TipSeen): the lesson, the four special tiles, then items 1 to 4.
    enum : int { LessonTip = 1, SunTip = 2, BunnyTip = 4, PuppyTip = 8, BirdTip = 16 };
    static constexpr int ItemTip(int itemId) { return 1 << (4 + itemId); }
    static constexpr float TipSeconds = 4.5f;
    static constexpr float WellDoneSeconds = 2.5f;

    static inline engine::Slot<FirstVisitGuide> instance;
    engine::Ref<engine::SceneObject> finger;  // the demonstrating finger, on a canvas at the screen's centre
    engine::Ref<engine::SceneObject> lesson;  // the lesson's line and its Skip button
    engine::Ref<engine::Label> lessonText;
    engine::Ref<engine::SceneObject> clockLine;  // "The clock starts with your first clear", under the clock
    engine::Ref<engine::SceneObject> skip;
    engine::Ref<engine::SceneObject> tip;  // the tip's panel, a button that hides it
    engine::Ref<engine::Label> tipText;
    engine::Ref<engine::Image> tipPicture;

    // Bound to the Skip button: the lesson ends and is stored as done.
    void Skip();
    // Bound to the tip: hides it (the next one waiting shows).
    void HideTip();
    // The tip of an item, the first time its panel shows.
    void ShowItemTip(const Item& item);

    // For tests and pictures: the cells (row, column) the finger drags over; empty when none.
    const std::vector<engine::Vector2>& DemoPath() const { return demo_; }
    bool Lessoning() const { return lessoning_; }
    // The tip on show, or empty.
    std::string TipShown() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;  // the round left: the tips it showed are written

private:
    struct Tip {
        int bit;
        std::string picture;
        std::string text;
    };
    void StepLesson();
    void EndLesson(bool wellDone);
    void MoveFinger();
    void FindDemoPath();
    void HoldClock(bool hold);
    void LookForSpecials();
    void StepTips();
    void Queue(Tip next);

    bool started_ = false;
    bool lessoning_ = false;
    float lessonTime_ = 0;
    float wellDoneLeft_ = 0;
    std::vector<engine::Vector2> demo_;
    std::deque<Tip> tips_;
    float tipLeft_ = 0;
    int queuedBits_ = 0;  // shown or waiting, so a tip is queued once
};

}  // namespace tumbleton
