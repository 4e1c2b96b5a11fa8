// The settings popup: one row per switch (an icon, what it switches and the switch itself) in a
// scrolling list, so further switches fit, and under them the way to the credits.

#include "art/ScreenArt.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "menus/SettingController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Accessibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalList.h"
#include "round/RoundArt.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

constexpr Vector2 RowSize{620, 112};  // seven rows show without scrolling
constexpr size_t CaptionLine = 15;    // characters of a caption's line at its size

// One row of the list; returns its switch (named `name`).
engine::Toggle& SettingRow(engine::Scene& scene, engine::VerticalList& list, const char* name,
                           const char* emoji, const std::string& caption) {
    auto& row = ScreenArt::Element(scene, "SettingRow", list.gameObject(), {0, 0});
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Emoji(scene, "Icon", row, {-250, 0}, 66, emoji, caption.substr(0, 1).c_str(),
                     Palette::AccentGold);
    // A caption too long for one line beside the switch takes two.
    MenuArt::LeftText(scene, "Caption", row, -195, 0, RoundArt::WrapWords(caption, CaptionLine), 38, 300);
    return ScreenArt::Switch(scene, name, row, {220, 0}, false, nullptr);
}

// The last row opens the credits: the whole row is its button.
void CreditsRow(engine::Scene& scene, engine::VerticalList& list, engine::Ref<MainMenu> menu) {
    auto& row = ScreenArt::Element(scene, Controls::CREDITS_BUTTON, list.gameObject(), {0, 0});
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    auto& button = row.AddComponent<engine::Button>();
    button.size = RowSize;
    button.AddListener(MenuArt::Tapped(menu, [menu] {
        if (menu) menu->Open(Controls::CREDITS_POPUP);
    }));
    ScreenArt::Emoji(scene, "Icon", row, {-250, 0}, 66, "📜", "C", Palette::AccentGold);
    MenuArt::LeftText(scene, "Caption", row, -195, 0, "Credits", 38, 300);
    ScreenArt::Text(scene, "Arrow", row, {250, -4}, "›", 64, ScreenArt::OnPanel, 60);
}

}  // namespace

void BuildSettings(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    auto& settings = tumbleton::MenuPopups::Add<SettingController>(
        context,
        {.name = Controls::SETTING_POPUP, .title = "Settings", .closeButton = Controls::CLOSE_SETTINGS});
    SceneObject& popup = settings.gameObject();
    engine::Ref<SettingController> handle = settings;

    auto& list = MenuArt::List(scene, "SettingList", popup, {0, 40}, {650, 890});
    // The click sounds after the change, so switching effects on is heard at once.
    auto bind = [handle, menu](engine::Toggle& toggle, void (SettingController::*changed)()) {
        toggle.onValueChanged.push_back([handle, menu, changed](bool) {
            if (handle) (handle.Get()->*changed)();
            if (menu) menu->PlayButtonFX();
        });
        return engine::Ref<engine::Toggle>(toggle);
    };
    settings.backgroundMusicToggle = bind(SettingRow(scene, list, Controls::MUSIC_TOGGLE, "🎵", "Music"),
                                          &SettingController::ChangeValueBackgroundMusic);
    settings.effectToggle = bind(SettingRow(scene, list, Controls::EFFECT_TOGGLE, "🔔", "Sound effects"),
                                 &SettingController::ChangeValueEffect);
    settings.vibrateToggle = bind(SettingRow(scene, list, Controls::VIBRATE_TOGGLE, "📳", "Vibration"),
                                  &SettingController::ChangeValueVibrate);
    settings.notificationToggle =
        bind(SettingRow(scene, list, Controls::NOTIFICATION_TOGGLE, "📣", "Notifications"),
             &SettingController::ChangeValueNotification);
    // The ways the game can show itself more calmly or more clearly; each takes effect with the next
    // screen built (the round's tiles are made with the round).
    const auto flag = [](bool (*stored)()) { return [stored] { return stored() ? 1 : 0; }; };
    const auto store = [](void (*set)(bool)) { return [set](int on) { set(on == 1); }; };
    const auto click = [menu](bool) {
        if (menu) menu->PlayButtonFX();
    };
    settings.AddSwitch({SettingRow(scene, list, Controls::REDUCED_MOTION_TOGGLE, "🐢", "Reduced motion"),
                        flag(engine::Accessibility::storedReducedMotion),
                        store(engine::Accessibility::SetReducedMotion), click});
    settings.AddSwitch({SettingRow(scene, list, Controls::HIGH_CONTRAST_TOGGLE, "🔲", "High contrast"),
                        flag(engine::Accessibility::storedHighContrast),
                        store(engine::Accessibility::SetHighContrast), click});
    settings.AddSwitch(
        {SettingRow(scene, list, Controls::COLOUR_BLIND_TOGGLE, "🎨", "Colour-blind friendly tiles"),
         flag(engine::Accessibility::colourBlindTiles), store(engine::Accessibility::SetColourBlindTiles),
         click});
    settings.AddSwitch({SettingRow(scene, list, Controls::LARGE_TEXT_TOGGLE, "🔠", "Large text"),
                        flag(engine::Accessibility::largeText), store(engine::Accessibility::SetLargeText),
                        click});
    CreditsRow(scene, list, menu);

    context.menu->settings = settings;
}

}  // namespace tumbleton
