// A notice to the player: it fits its words into the panel line by line and goes after a few seconds,
// even while the round's time scale is held.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "harness/GameHarness.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "social/Toast.h"

using namespace tumbleton;

namespace {

TEST(Toast, ALongNoticeIsBrokenAtSpacesIntoLinesThatFitAndGoesAfterItsTime) {
    harness::GameHarness game;
    game.Boot("MainMenu");
    game.Step();
    const std::string text = "Picture saved to ~/Pictures/Tumbleton 2026-12-24 13-37-54.png";
    Toast::Show(text);
    ASSERT_NE(Toast::Showing(), nullptr);
    EXPECT_EQ(Toast::Showing()->text(), text);
    const engine::Label& label = *Toast::Showing()->gameObject().Find("Text")->GetComponent<engine::Label>();
    std::istringstream lines(label.text());
    std::string line, joined;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 34u) << line;
        joined += (count++ ? " " : "") + line;
    }
    EXPECT_EQ(joined, text) << "only spaces became line breaks";
    EXPECT_EQ(count, 3);
    EXPECT_GE(Toast::Showing()->gameObject().GetComponent<engine::Image>()->size.y, label.fontSize * 3);

    Toast::Show("Copied");
    EXPECT_EQ(Toast::Showing()->text(), "Copied") << "a new notice takes the old one's place";
    engine::Time::timeScale = 0;
    game.StepSeconds(Toast::Seconds - 0.1f);
    EXPECT_NE(Toast::Showing(), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Toast::Showing(), nullptr);
}

}  // namespace
