#include <functional>
#include <memory>
#include <string>

#include "art/ScreenArt.h"
#include "menus/GamePlayControls.h"
#include "menus/Popup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/AssetFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/BackGroundController.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"
#include "round/ComboMeter.h"
#include "round/CountDown.h"
#include "round/DogMove.h"
#include "round/EndGameEffect.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/PauseController.h"
#include "round/RoundConfig.h"
#include "round/RoundNotice.h"
#include "round/ScoreCalculator.h"
#include "round/ScorePop.h"
#include "round/UIController.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/templates/BlockTemplates.h"

namespace tumbleton {

namespace {
using engine::AnimProperty;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using ScreenArt::Element;
using ScreenArt::OnArt;
using ScreenArt::OnPanel;
using ScreenArt::Panel;
using ScreenArt::Text;

// Canvas layout, from the screen's centre (y down). The HUD takes the top; the board sits below it.
constexpr Vector2 BoardCentre{0, 104};  // where the board part puts the middle cell
// The dog stands left of the bar's start while the bar is full, so the bar keeps clear of the avatar.
constexpr float TimeBarCentreX = 50;
constexpr float TimeBarWidth = 360;
constexpr float TimeBarHeight = 30;
constexpr int PopupSortingOrder = 20;                 // the pause, end and result layer, over the HUD
constexpr const char* DefaultAvatar = "🧑‍🌾";  // shown until the round's avatar is known

// Text of a given box size, for labels whose box is not the kit's one line of their font.
engine::Label& BoxedText(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                         Vector2 size, const std::string& text, float fontSize, ScreenArt::TextStyle style) {
    auto& label = Text(scene, name, parent, position, text, fontSize, style, size.x);
    label.size.y = size.y;
    return label;
}

engine::Button& PanelButton(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                            const std::string& text, std::function<void()> onClick) {
    return ScreenArt::Button(scene, name, parent, position, {260, 84}, text, 40, std::move(onClick));
}

// ---- HUD ----------------------------------------------------------------------------------------------

struct Hud {
    HUDController* controller;
    engine::Image* timeBar;
    engine::Label* seconds;
};

SceneObject& BuildItemPanel(engine::Scene& scene, SceneObject& hud, HUDController& controller) {
    auto& panel = Element(scene, GamePlayControls::ITEM_POPUP, hud, {0, -385});
    Panel(panel, {680, 110});
    auto& item = Element(scene, "Item", panel, {-285, 0}).AddComponent<engine::Image>();
    item.size = {80, 80};
    controller.item = item;
    auto& description = BoxedText(scene, "Description", panel, {45, 0}, {560, 96}, "", 28, OnPanel);
    description.align = engine::TextAlign::Left;
    controller.itemDescription = description;
    controller.descriptionLineLength = 36;  // about what 560 units of 28-unit text hold
    controller.itemPopup = panel;
    return panel;
}

// Beside the score: the multiplier of the run going on and the share of its window left.
void BuildComboMeter(engine::Scene& scene, SceneObject& hud) {
    auto& meter = Element(scene, GamePlayControls::COMBO_METER, hud, {272, -585});
    auto& component = meter.AddComponent<ComboMeter>();
    auto& body = Element(scene, GamePlayControls::COMBO_BODY, meter, {0, 0});
    component.body = body;
    component.multiplier =
        BoxedText(scene, GamePlayControls::MULTIPLIER, body, {0, -6}, {120, 60}, "", 50, OnArt);
    auto& track = Element(scene, "WindowTrack", body, {0, 34});
    Panel(track, {104, 16}, Palette::Soil);
    auto& window = Element(scene, GamePlayControls::WINDOW, track, {0, 0}).AddComponent<engine::Image>();
    window.size = {98, 10};
    window.sprite = engine::Sprite::RoundBar(Color::White());
    window.color = Palette::AccentGold;
    component.window = window;
    body.SetActive(false);
}

Hud BuildHud(engine::Scene& scene, SceneObject& canvas) {
    auto& hud = Element(scene, GamePlayControls::HUD, canvas, {0, 0});
    auto& controller = hud.AddComponent<HUDController>();

    auto& strip = Element(scene, "Strip", hud, {0, -540});
    Panel(strip, {700, 180}, Palette::PanelFill.WithAlpha(0.85f));

    auto& avatarFrame = Element(scene, "AvatarFrame", hud, {-275, -540});
    Panel(avatarFrame, {130, 130}, Palette::RowFill);
    auto& avatar =
        ScreenArt::Picture(scene, GamePlayControls::AVATAR, avatarFrame, {0, 0}, 110, DefaultAvatar);
    controller.avatar = avatar;

    controller.score = BoxedText(scene, GamePlayControls::SCORE, hud, {20, -578}, {420, 80}, "0", 64, OnArt);
    BuildComboMeter(scene, hud);

    // The bar's track, the filled bar on it, and the dog that runs along it.
    auto& track = Element(scene, "TimeTrack", hud, {TimeBarCentreX, -500});
    Panel(track, {TimeBarWidth + 8, TimeBarHeight + 8}, Palette::Soil);
    auto& bar = Element(scene, GamePlayControls::TIME_BAR, track, {0, 0}).AddComponent<engine::Image>();
    bar.size = {TimeBarWidth, TimeBarHeight};
    bar.sprite = engine::Sprite::RoundBar(Color::White());
    bar.color = Palette::Grass;
    auto& dog = ScreenArt::Emoji(scene, GamePlayControls::DOG, bar.gameObject(), {0, -34}, 50, "🐕", "D",
                                 Color::Hex(0xb07840));
    dog.gameObject().AddComponent<DogMove>().bar = bar;

    auto& seconds = BoxedText(scene, GamePlayControls::SECONDS, hud, {280, -505}, {110, 70}, "", 52, OnArt);
    // The back key's pause, for a finger: between the avatar and the score, clear of the combo meter.
    ScreenArt::Button(scene, GamePlayControls::PAUSE_BUTTON, hud, {-165, -588}, {64, 60}, "II", 34, [] {
        if (GameManager::instance) GameManager::instance->AskPause();
    });
    BuildItemPanel(scene, hud, controller);
    return {&controller, &bar, &seconds};
}

// ---- Clock, countdown, messages -----------------------------------------------------------------------

void BuildClock(const Hud& hud, const RoundConfig& config) {
    // The clock lives on the seconds display, which it keeps shown while it runs.
    auto& clock = hud.seconds->gameObject().AddComponent<LoadTime>();
    clock.timePlay = config.timePlay;
    clock.load = *hud.timeBar;
    clock.timeText = *hud.seconds;
    // Under the seconds, on the sky: the seconds a long path or the avatar added.
    auto& added = BoxedText(hud.seconds->gameObject().scene(), "AddedSeconds", hud.seconds->gameObject(),
                            {0, 62}, {150, 54}, "", 44, OnArt);
    added.color = Palette::AccentGold;
    added.gameObject().SetActive(false);
    clock.addedText = added;
}

void BuildCountDown(engine::Scene& scene, SceneObject& popups, const RoundConfig& config) {
    auto& countdown = Element(scene, "CountDown", popups, BoardCentre);
    auto& component = countdown.AddComponent<CountDown>();
    component.sprites = {"Ready?", "3", "2", "1", "Go!"};
    component.image = BoxedText(scene, "Picture", countdown, {0, 0}, {600, 240}, "", 150, OnArt);

    // One step every countdownStepSeconds; each step pops its picture. The first step waits a hair so
    // it is not lost at the clip's very first instant; one step more than pictures starts play.
    const float step = config.countdownStepSeconds;
    const int steps = static_cast<int>(component.sprites.size()) + 1;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "CountDown";
    clip->length = 0.05f + step * steps;
    std::vector<engine::Keyframe> pop;
    for (int i = 0; i < steps; ++i) {
        const float at = 0.05f + step * i;
        clip->AddEvent(at, "Count");
        pop.push_back({at, 1.4f});
        pop.push_back({at + 0.15f, 1.0f});
    }
    clip->Decorative("Picture", AnimProperty::ScaleXY, std::move(pop));
    ScreenArt::PlayOneClip(countdown, clip);
}

BonusText& BuildBonusText(engine::Scene& scene, const RoundConfig& config) {
    // Messages stand in the world, over the tile they belong to, so they need a world-space canvas.
    auto& layer = scene.CreateObject("BonusCanvas");
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.sortingOrder = 15;
    auto& message = scene.CreateObject(GamePlayControls::BONUS_TEXT, &layer);
    auto& bonus = message.AddComponent<BonusText>();
    auto& text = scene.CreateObject("Text", &message).AddComponent<engine::Label>();
    text.size = {4, 1.4f};  // two lines: the combo count, and the multiplier under it
    text.fontSize = 0.5f;
    text.outlineWidth = 0.04f;
    text.color = Palette::AccentGold;
    bonus.content = text;
    bonus.keepWithinX = 2.2f;  // the screen is some 7.6 world units across; a message is up to 3 wide

    const float length = config.messageSeconds;
    auto clip = ScreenArt::EndedClip("Rise", length, "FinishText");
    clip->Track("Text", AnimProperty::PositionY, {{0, 0}, {length, 0.9f}});
    clip->Track("Text", AnimProperty::Alpha, {{0, 1}, {length * 0.5f, 1}, {length, 0}});
    ScreenArt::PlayOneClip(message, clip);
    message.SetActive(false);

    // The "+N" of each clear, on the same canvas: a few labels used in turn.
    auto& pops = scene.CreateObject("ScorePops", &layer).AddComponent<ScorePop>();
    pops.keepWithinX = 2.6f;
    for (int i = 0; i < 4; ++i) {
        auto& pop =
            scene.CreateObject(GamePlayControls::SCORE_POP, &pops.gameObject()).AddComponent<engine::Label>();
        pop.size = {3, 1};
        pop.fontSize = ScorePop::PlainSize;
        pop.outlineWidth = 0.05f;
        pops.labels.push_back(pop);
        pop.gameObject().SetActive(false);
    }
    return bonus;
}

// A banner across the board for the round's passing notices (no moves left). It pops in, stays and is
// hidden by its clip's last event; it takes no touch.
void BuildNotice(engine::Scene& scene, SceneObject& popups) {
    constexpr float Seconds = 1.8f;
    auto& notice = Element(scene, "Notice", popups, BoardCentre);
    auto& component = notice.AddComponent<RoundNotice>();
    auto& banner = Element(scene, "Banner", notice, {0, 0});
    Panel(banner, {640, 130}, Palette::PanelFill.WithAlpha(0.94f));
    component.banner = banner;
    component.text = BoxedText(scene, "Text", banner, {0, 0}, {600, 100}, "", 52, OnPanel);
    auto clip = ScreenArt::EndedClip("Notice", Seconds, "HideNotice");
    clip->Track("Banner", AnimProperty::ScaleXY, {{0, 0.4f}, {0.15f, 1.08f}, {0.25f, 1.0f}});
    ScreenArt::PlayOneClip(notice, clip);
    banner.SetActive(false);
}

// ---- Pause, end of round ------------------------------------------------------------------------------

PauseController& BuildPause(engine::Scene& scene, SceneObject& popups) {
    auto& panel = Element(scene, GamePlayControls::PAUSE_PANEL, popups, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, panel, {520, 420}, "Paused");
    auto& pause = panel.AddComponent<PauseController>();
    engine::Ref<PauseController> handle = pause;
    auto& resume = PanelButton(scene, GamePlayControls::CONTINUE, box, {0, 0}, "Continue", [handle] {
        if (handle) handle->Continue();
    });
    // Enter, Space and Escape all go on with the round.
    auto& keys = panel.AddComponent<engine::Dialog>();
    keys.defaultButton = resume;
    keys.cancelButton = resume;
    PanelButton(scene, GamePlayControls::BACK_MENU, box, {0, 120}, "Menu", [handle] {
        if (handle) handle->BackMenu();
    });
    panel.SetActive(false);
    return pause;
}

EndGameEffect& BuildEndGame(engine::Scene& scene, SceneObject& popups, const RoundConfig& config) {
    auto& end = Element(scene, "EndGame", popups, BoardCentre);
    auto& effect = end.AddComponent<EndGameEffect>();
    auto& banner = Element(scene, "Banner", end, {0, 0});
    Panel(banner, {640, 220}, Palette::PanelFill.WithAlpha(0.92f));
    BoxedText(scene, "Text", banner, {0, 0}, {600, 180}, "Time's up!", 110, OnArt);

    auto clip = ScreenArt::EndedClip("TimeUp", config.endAnimationSeconds, "EndAnimation");
    clip->Decorative("Banner", AnimProperty::ScaleXY, {{0, 0.3f}, {0.2f, 1.1f}, {0.3f, 1.0f}});
    ScreenArt::PlayOneClip(end, clip);
    end.SetActive(false);
    return effect;
}

// ---- Result popups -----------------------------------------------------------------------------------

// A popup panel: the shade, the box and its title, the Popup on the panel and an OK button that closes
// it. Starts hidden.
struct PopupParts {
    Popup* popup;
    SceneObject* box;
};

PopupParts AddResultPopup(engine::Scene& scene, SceneObject& layer, const char* name, Vector2 size,
                          const char* title, const char* buttonName, float okX = 0) {
    auto& panel = Element(scene, name, layer, {0, 0});
    auto& box = ScreenArt::PopupBox(scene, panel, size, title);
    auto& popup = panel.AddComponent<Popup>();
    engine::Ref<Popup> handle = popup;
    auto& ok = PanelButton(scene, buttonName, box, {okX, size.y / 2 - 80}, "OK", [handle] {
        if (handle) handle->Close();
    });
    // Enter and Space press OK; Escape is left to the back key, which does nothing on the result screen:
    // the round has been settled and OK is the only way on.
    panel.AddComponent<engine::Dialog>().defaultButton = ok;
    panel.SetActive(false);
    return {&popup, &box};
}

// The avatar's picture in a frame; the picture is a slot (the default farmer until the round's is known).
SceneObject& AddAvatarSlot(engine::Scene& scene, Popup& popup, SceneObject& box, Vector2 position) {
    auto& frame = Element(scene, "AvatarFrame", box, position);
    Panel(frame, {150, 150}, Palette::RowFill);
    popup.images.push_back(
        ScreenArt::Picture(scene, GamePlayControls::AVATAR, frame, {0, 0}, 124, DefaultAvatar));
    return frame;
}

// One figure: a strip with an icon, a caption and the value (a text slot).
void AddFigureRow(engine::Scene& scene, Popup& popup, SceneObject& box, float y, float width,
                  const char* icon, const char* caption, Color fill = Palette::RowFill) {
    popup.texts.push_back(*ScreenArt::FigureRow(scene, box, caption, {0, y}, width, icon, fill).value);
}

constexpr const char* GoldIsFor = "Gold buys avatars in the Shop";
constexpr const char* GemsAreFor = "Gems buy power-up items in the Shop";

// One line of small print under a figure: how it was reached (a text slot).
engine::Label& AddNote(engine::Scene& scene, Popup& popup, SceneObject& box, const char* name, float y) {
    auto& note = BoxedText(scene, name, box, {0, y}, {520, 40}, "", 28, OnPanel);
    popup.texts.push_back(note);
    return note;
}

// The bar of progress to the next level: the level and the experience within it (text slots), and the
// bar the result fills.
engine::Image& AddLevelProgress(engine::Scene& scene, Popup& popup, SceneObject& box, float y) {
    constexpr float Width = 420;
    auto& level = BoxedText(scene, "Level", box, {-225, y}, {120, 50}, "", 32, OnPanel);
    popup.texts.push_back(level);
    auto& track = Element(scene, "LevelTrack", box, {60, y});
    Panel(track, {Width + 8, 46}, Palette::Soil);
    auto& bar = Element(scene, GamePlayControls::LEVEL_BAR, track, {0, 0}).AddComponent<engine::Image>();
    bar.size = {Width, 38};
    bar.sprite = engine::Sprite::RoundBar(Color::White());
    bar.color = Palette::GemBlue;
    auto& figures = BoxedText(scene, "LevelExp", track, {0, 0}, {Width, 40}, "", 28, OnArt);
    popup.texts.push_back(figures);
    return bar;
}

// Outside the box, on the grass: the daily farm's day above it (hidden in an ordinary round), and the
// goals as the round left them below it.
struct LongGameStrips {
    SceneObject* farm;
    engine::Label* farmText;
    engine::Label* goalsText;
};

LongGameStrips AddLongGameStrips(engine::Scene& scene, SceneObject& panel, Vector2 boxSize) {
    constexpr Vector2 StripSize{660, 136};
    const float gap = (engine::CanvasHeight - boxSize.y) / 4;
    auto& farm = Element(scene, "DailyFarmLine", panel, {0, -boxSize.y / 2 - gap});
    Panel(farm, {StripSize.x, 100}, Palette::PanelFill.WithAlpha(0.95f), Palette::AccentGold);
    auto& farmText = BoxedText(scene, "Text", farm, {0, 0}, {StripSize.x - 30, 90}, "", 30, OnPanel);
    farm.SetActive(false);
    auto& goals = Element(scene, "GoalsLine", panel, {0, boxSize.y / 2 + gap});
    Panel(goals, StripSize, Palette::PanelFill.WithAlpha(0.95f));
    auto& goalsText =
        BoxedText(scene, "Text", goals, {0, 0}, {StripSize.x - 30, StripSize.y - 12}, "", 28, OnPanel);
    return {&farm, &farmText, &goalsText};
}

// The high-score and result popups share their slots: score, best, gold, experience, the avatar's bonus,
// how the gold and the experience were reached, the level and the experience within it; the avatar's
// picture. Under them the bar to the next level, "Play again" (a new round) and OK (the menu).
UIController::FinalPopup BuildRoundResult(engine::Scene& scene, SceneObject& layer, const char* name,
                                          const char* title, const char* buttonName, bool newBest,
                                          UIController& controller) {
    constexpr Vector2 size{640, 960};
    // OK on the right, "Play again" beside it.
    const auto [popup, box] = AddResultPopup(scene, layer, name, size, title, buttonName, 150);
    engine::Ref<UIController> handle = controller;
    PanelButton(scene, GamePlayControls::PLAY_AGAIN, *box, {-140, size.y / 2 - 80}, "Play again", [handle] {
        if (handle) handle->PlayAgain();
    });

    constexpr float rowWidth = 560;
    AddFigureRow(scene, *popup, *box, -180, rowWidth, "⭐", "Score",
                 newBest ? Palette::Highlight : Palette::RowFill);
    AddFigureRow(scene, *popup, *box, -95, rowWidth, "🏆", "Best");
    AddFigureRow(scene, *popup, *box, -10, rowWidth, "💰", "Gold");
    AddFigureRow(scene, *popup, *box, 110, rowWidth, "📈", "Exp");

    SceneObject& avatar = AddAvatarSlot(scene, *popup, *box, {-180, -303});
    auto& bonusRow = Element(scene, GamePlayControls::AVATAR_BONUS, *box, {90, -303});
    BoxedText(scene, "BonusCaption", bonusRow, {0, -30}, {300, 50}, "Avatar bonus", 30, OnPanel);
    popup->texts.push_back(BoxedText(scene, "Bonus", bonusRow, {0, 25}, {300, 70}, "", 46, OnPanel));

    AddNote(scene, *popup, *box, "GoldNote", 48);
    AddNote(scene, *popup, *box, "ExpNote", 168);
    engine::Image& bar = AddLevelProgress(scene, *popup, *box, 260);
    // What the rewards are for.
    BoxedText(scene, GamePlayControls::GOLD_IS_FOR, *box, {0, 322}, {560, 40}, GoldIsFor, 28, OnPanel);
    const LongGameStrips strips = AddLongGameStrips(scene, popup->gameObject(), size);
    return {*popup, avatar, bonusRow, bar, *strips.farmText, *strips.farm, *strips.goalsText};
}

// The level-up popup's slots: the new level, the levels gained (one gem each), the avatar's picture.
Popup& BuildLevelUp(engine::Scene& scene, SceneObject& layer) {
    constexpr Vector2 size{580, 640};
    const auto [popup, box] = AddResultPopup(scene, layer, GamePlayControls::LEVEL_UP_POPUP, size,
                                             "Level up!", GamePlayControls::LEVEL_UP_OK);
    AddAvatarSlot(scene, *popup, *box, {0, -120});
    AddFigureRow(scene, *popup, *box, 15, 500, "🎖", "Level");
    AddFigureRow(scene, *popup, *box, 105, 500, "💎", "Gems won");
    BoxedText(scene, GamePlayControls::GEMS_ARE_FOR, *box, {0, 175}, {520, 40}, GemsAreFor, 28, OnPanel);
    return *popup;
}

UIController& BuildResult(engine::Scene& scene, SceneObject& popups) {
    auto& root = Element(scene, "ResultUI", popups, {0, 0});
    auto& controller = root.AddComponent<UIController>();
    controller.result = BuildRoundResult(scene, root, GamePlayControls::RESULT_POPUP, "Round over",
                                         GamePlayControls::RESULT_OK, false, controller);
    controller.resultPopup = controller.result.popup;
    controller.highScore =
        BuildRoundResult(scene, root, GamePlayControls::HIGH_SCORE_POPUP, "New high score!",
                         GamePlayControls::HIGH_SCORE_OK, true, controller);
    controller.highScorePopup = controller.highScore.popup;
    controller.levelUpPopup = BuildLevelUp(scene, root);
    controller.emojiOf = [](BlockType kind) { return std::string(TileEmoji(kind)); };
    return controller;
}
}  // namespace

void BuildGamePlayRound(GamePlayContext& context) {
    engine::Scene& scene = context.scene;
    const RoundConfig config = RoundConfig::Load(engine::AssetFolder::Path() / "round.json");

    scene.CreateObject("ScoreCalculator").AddComponent<ScoreCalculator>();
    auto& combo = scene.CreateObject("ComboManager").AddComponent<ComboManager>();
    combo.bonusText = BuildBonusText(scene, config);

    const Hud hud = BuildHud(scene, *context.canvas);
    BuildClock(hud, config);

    auto& popupLayer = ScreenArt::Layer(scene, "PopupCanvas", PopupSortingOrder);
    BuildCountDown(scene, popupLayer, config);
    BuildNotice(scene, popupLayer);

    GameManager& manager = *context.gameManager;
    manager.pauseControl = BuildPause(scene, popupLayer);
    manager.endGame = BuildEndGame(scene, popupLayer, config);
    BuildResult(scene, popupLayer);
    if (manager.backGround && context.boardGame) manager.backGround->boardGame = *context.boardGame;
}

}  // namespace tumbleton
