// The direction keys as steps on a grid: a lone arrow, two arrows pressed together (at once or a moment
// apart) as one diagonal, the diagonal keys, and a held direction repeating.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DirectionKeys.h"
#include "platform/core/Input.h"

namespace {

using engine::DirectionKeys;
using engine::Input;
using engine::Key;

// One tick: the keys pressed and let go of in it.
struct Tick {
    std::vector<Key> down;
    std::vector<Key> up;
};

// The steps made, "dx,dy;" each, over the ticks and a few quiet ones after them.
std::string StepsOf(const std::vector<Tick>& ticks, int quietTicksAfter = DirectionKeys::ChordTicks + 1) {
    Input::Reset();
    DirectionKeys keys;
    std::string steps;
    const auto tick = [&] {
        Input::BeginTick();
        if (const std::optional<DirectionKeys::Step> s = keys.Next())
            steps += std::to_string(s->dx) + "," + std::to_string(s->dy) + ";";
    };
    for (const Tick& t : ticks) {
        for (Key k : t.down) Input::QueueKey(k);
        for (Key k : t.up) Input::QueueKeyUp(k);
        tick();
    }
    for (int i = 0; i < quietTicksAfter; ++i) tick();
    return steps;
}

struct Case {
    const char* rule;
    std::vector<Tick> ticks;
    std::string steps;
};

TEST(DirectionKeys, MakeOneStepPerPressAndOneDiagonalForTwoArrowsTogether) {
    const std::vector<Case> cases = {
        {"a lone arrow steps once", {{{Key::Right}, {Key::Right}}}, "1,0;"},
        {"down is -1", {{{Key::Down}, {Key::Down}}}, "0,-1;"},
        {"two arrows in one tick are a diagonal", {{{Key::Up, Key::Left}, {Key::Up, Key::Left}}}, "-1,1;"},
        {"two arrows a moment apart are a diagonal",
         {{{Key::Up}, {}}, {}, {}, {{Key::Right}, {Key::Up}}, {{}, {Key::Right}}},
         "1,1;"},
        {"two arrows further apart are two steps",
         {{{Key::Up}, {Key::Up}}, {}, {}, {}, {}, {}, {}, {{Key::Right}, {Key::Right}}},
         "0,1;1,0;"},
        {"a diagonal key steps at once", {{{Key::DownRight}, {Key::DownRight}}}, "1,-1;"},
        {"opposite arrows on one line are two steps",
         {{{Key::Left}, {Key::Left}}, {{Key::Right}, {Key::Right}}},
         "-1,0;1,0;"},
    };
    for (const Case& c : cases) EXPECT_EQ(StepsOf(c.ticks), c.steps) << c.rule;
}

TEST(DirectionKeys, AHeldDirectionRepeatsAfterAPause) {
    const int held =
        DirectionKeys::ChordTicks + DirectionKeys::RepeatDelayTicks + 2 * DirectionKeys::RepeatTicks + 1;
    std::vector<Tick> ticks{{{Key::Down}, {}}};
    ticks.resize(static_cast<size_t>(held));
    ticks.push_back({{}, {Key::Down}});
    EXPECT_EQ(StepsOf(ticks, 60), "0,-1;0,-1;0,-1;0,-1;")
        << "the press, then a repeat at the delay and two more";
}

}  // namespace
