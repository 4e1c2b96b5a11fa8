// The keyboard of dialogs: Enter and Space press the top-most shown dialog's default button, Escape its
// cancel button, and a key so used is gone for the rest of the tick.

#include <gtest/gtest.h>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialog.h"

using namespace tumbleton;

namespace {

using namespace engine;

// What the game would read of the key after the UI had its turn.
class KeyProbe final : public Component {
public:
    void Update() override { escapeLeft = Input::GetKeyDown(Key::Escape); }
    bool escapeLeft = false;
};

struct Pressed {
    int ok = 0, cancel = 0;
};

class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSystems();
        Engine::RegisterScene("Dialogs", [this](Scene& s) {
            probe = &s.CreateObject("Probe").AddComponent<KeyProbe>();
            under = &AddDialog(s, "Under", 10, lower, true);
            over = &AddDialog(s, "Over", 20, upper, true);
        });
        Engine::LoadScene("Dialogs");
    }
    // A dialog on a canvas of its own with an OK and a Cancel button; `withCancel` false leaves Escape
    // without a button.
    static SceneObject& AddDialog(Scene& s, const char* name, int order, Pressed& pressed, bool withCancel) {
        auto& canvas = s.CreateObject(std::string(name) + "Canvas");
        canvas.AddComponent<Canvas>().sortingOrder = order;
        auto& dialog = s.CreateObject(name, &canvas);
        auto& keys = dialog.AddComponent<Dialog>();
        auto& ok = s.CreateObject("OK", &dialog).AddComponent<Button>();
        ok.AddListener([&pressed] { ++pressed.ok; });
        keys.defaultButton = ok;
        if (withCancel) {
            auto& cancel = s.CreateObject("Cancel", &dialog).AddComponent<Button>();
            cancel.AddListener([&pressed] { ++pressed.cancel; });
            keys.cancelButton = cancel;
        }
        return dialog;
    }
    static void Press(Key key) {
        Input::QueueKey(key);
        Engine::Tick();
    }

    harness::TestCore core;
    KeyProbe* probe = nullptr;
    SceneObject *under = nullptr, *over = nullptr;
    Pressed lower, upper;
};

TEST_F(DialogKeysTest, TheTopMostShownDialogAnswersAndTakesTheKey) {
    Press(Key::Confirm);
    Press(Key::Escape);
    EXPECT_EQ(upper.ok, 1);
    EXPECT_EQ(upper.cancel, 1);
    EXPECT_EQ(lower.ok + lower.cancel, 0) << "the dialog under it is not touched";
    EXPECT_FALSE(probe->escapeLeft) << "the Escape that closed a dialog is not also the game's back key";

    over->SetActive(false);
    Press(Key::Escape);
    EXPECT_EQ(lower.cancel, 1) << "with the top one hidden, the next one answers";
    // A button that cannot be pressed is not pressed, and the key goes on to the game.
    under->Find("Cancel")->GetComponent<Button>()->interactable = false;
    Press(Key::Escape);
    EXPECT_EQ(lower.cancel, 1);
    EXPECT_TRUE(probe->escapeLeft);
    under->SetActive(false);
    Press(Key::Confirm);
    EXPECT_EQ(lower.ok, 0) << "no dialog shown: nothing is pressed";
}

TEST_F(DialogKeysTest, EscapeWithoutACancelButtonReachesTheGame) {
    Engine::RegisterScene("OneDialog", [this](Scene& s) {
        probe = &s.CreateObject("Probe").AddComponent<KeyProbe>();
        AddDialog(s, "Notice", 10, lower, false);
    });
    Engine::LoadScene("OneDialog");
    Engine::Tick();
    Press(Key::Escape);
    EXPECT_TRUE(probe->escapeLeft);
    EXPECT_EQ(lower.ok, 0);
}

TEST_F(DialogKeysTest, MMutesAllSoundForTheRunAndUnmutesIt) {
    ASSERT_FALSE(AudioDevice::muted());
    Press(Key::Mute);
    EXPECT_TRUE(AudioDevice::muted());
    Press(Key::Mute);
    EXPECT_FALSE(AudioDevice::muted());
}

}  // namespace
