#include <functional>
#include <memory>
#include <string>

#include "menus/Popup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/AssetFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/BackGroundController.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"
#include "round/CountDown.h"
#include "round/DogMove.h"
#include "round/EndGameEffect.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/PauseController.h"
#include "round/RoundArt.h"
#include "round/RoundConfig.h"
#include "round/ScoreCalculator.h"
#include "round/UIController.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace {
using engine::AnimProperty;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Canvas layout (720 x 1280, y down). The HUD takes the top; the board sits below it.
constexpr float CanvasWidth = 720;
constexpr float CanvasHeight = 1280;
constexpr Vector2 BoardCentre{360, 744};  // where the board part puts the middle cell
// The dog stands left of the bar's start while the bar is full, so the bar keeps clear of the avatar.
constexpr float TimeBarCentreX = 410;
constexpr float TimeBarWidth = 360;
constexpr float TimeBarHeight = 30;
constexpr Vector2 PopupCentre{360, 640};
constexpr int PopupSortingOrder = 20;  // the pause, end and result layer, over the HUD

const Color PanelColor = Color::Hex(0xfff6e5);
const Color PanelBorder = Color::Hex(0xe0b070);
const Color DarkText = Color::Hex(0x5a3a1a);
const Color Gold = Color::Hex(0xffc83d);

// ---- UI pieces --------------------------------------------------------------------------------------

SceneObject& Element(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position) {
    auto& object = scene.CreateObject(name, &parent);
    object.localPosition = {position.x, position.y, 0};
    return object;
}

engine::Image& AddPanel(SceneObject& object, Vector2 size, Color fill = PanelColor) {
    auto& image = object.AddComponent<engine::Image>();
    image.size = size;
    image.sprite = engine::Sprite::Box(Color::White(), 0.12f);
    image.color = fill;
    image.border = PanelBorder;
    image.borderWidth = 4;
    return image;
}

// White outlined text for art, dark text for panels.
engine::Label& AddText(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                       Vector2 size, const std::string& text, float fontSize, bool onArt) {
    auto& label = Element(scene, name, parent, position).AddComponent<engine::Label>();
    label.size = size;
    label.fontSize = fontSize;
    label.SetText(text);
    if (onArt) {
        label.outlineWidth = fontSize >= 80 ? 6 : 3;
    } else {
        label.color = DarkText;
    }
    return label;
}

engine::Button& AddButton(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                          const std::string& text, std::function<void()> onClick) {
    auto& object = Element(scene, name, parent, position);
    AddPanel(object, {260, 84}, Gold);
    auto& button = object.AddComponent<engine::Button>();
    button.size = {260, 84};
    button.AddListener(std::move(onClick));
    AddText(scene, "Text", object, {0, 0}, {240, 70}, text, 40, false);
    return button;
}

// A full-screen shade under a popup: it takes every press, and while it shows nothing reaches the board.
void AddBlocker(engine::Scene& scene, SceneObject& popup, Vector2 popupCentre) {
    auto& blocker =
        Element(scene, "Blocker", popup, {CanvasWidth / 2 - popupCentre.x, CanvasHeight / 2 - popupCentre.y});
    auto& shade = blocker.AddComponent<engine::Image>();
    shade.size = {CanvasWidth, CanvasHeight};
    shade.sprite = engine::Sprite::Box(Color::White(), 0);
    shade.color = Color::Hex(0x000000, 0.35f);
    shade.raycastTarget = true;
    shade.blocksWorld = true;
}

// A clip whose last event, `operation` at `length` seconds, ends what the clip shows.
std::shared_ptr<engine::AnimationClip> EndedClip(const char* name, float length, const char* operation) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    // A little past the event, so the event is crossed by a step before the clip stops.
    clip->length = length + 0.1f;
    clip->AddEvent(length, operation);
    return clip;
}

// A centred popup: a shade over the screen, a panel and its title. Returns the panel's box.
SceneObject& AddPopupBox(engine::Scene& scene, SceneObject& popup, Vector2 size, const char* title) {
    AddBlocker(scene, popup, PopupCentre);
    auto& box = Element(scene, "Box", popup, {0, 0});
    AddPanel(box, size);
    AddText(scene, "Title", box, {0, -size.y / 2 + 70}, {size.x - 60, 90}, title, 60, false);
    return box;
}

// One clip played by its object's animator from the start of the entry state.
void AddClip(SceneObject& object, std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(clip->name, clip);
    object.AddComponent<engine::Animator>().controller = controller;
}

// ---- HUD ----------------------------------------------------------------------------------------------

struct Hud {
    HUDController* controller;
    engine::Image* timeBar;
    engine::Label* seconds;
};

SceneObject& BuildItemPanel(engine::Scene& scene, SceneObject& hud, HUDController& controller) {
    auto& panel = Element(scene, "ItemPopup", hud, {360, 255});
    AddPanel(panel, {680, 110});
    auto& item = Element(scene, "Item", panel, {-285, 0}).AddComponent<engine::Image>();
    item.size = {80, 80};
    controller.item = item;
    auto& description = AddText(scene, "Description", panel, {45, 0}, {560, 96}, "", 28, false);
    description.align = engine::TextAlign::Left;
    controller.itemDescription = description;
    controller.descriptionLineLength = 36;  // about what 560 units of 28-unit text hold
    controller.itemPopup = panel;
    return panel;
}

Hud BuildHud(engine::Scene& scene, SceneObject& canvas) {
    auto& hud = Element(scene, "HUD", canvas, {0, 0});
    auto& controller = hud.AddComponent<HUDController>();

    auto& strip = Element(scene, "Strip", hud, {360, 100});
    AddPanel(strip, {700, 180}, Color::Hex(0xfff6e5, 0.85f));

    auto& avatarFrame = Element(scene, "AvatarFrame", hud, {85, 100});
    AddPanel(avatarFrame, {130, 130}, Color::Hex(0xffe7a8));
    auto& avatar = Element(scene, "Avatar", avatarFrame, {0, 0}).AddComponent<engine::Image>();
    avatar.size = {110, 110};
    avatar.sprite = RoundArt::Picture("🧑‍🌾");  // the default avatar until the round's one is known
    controller.avatar = avatar;

    controller.score = AddText(scene, "Score", hud, {380, 62}, {420, 80}, "0", 64, true);

    // The bar's track, the filled bar on it, and the dog that runs along it.
    auto& track = Element(scene, "TimeTrack", hud, {TimeBarCentreX, 140});
    AddPanel(track, {TimeBarWidth + 8, TimeBarHeight + 8}, Color::Hex(0x8a5a3b));
    auto& bar = Element(scene, "TimeBar", track, {0, 0}).AddComponent<engine::Image>();
    bar.size = {TimeBarWidth, TimeBarHeight};
    bar.sprite = engine::Sprite::RoundBar(Color::White());
    bar.color = Color::Hex(0x7cc65a);
    auto& dogObject = Element(scene, "Dog", bar.gameObject(), {0, -34});
    auto& dogPicture = dogObject.AddComponent<engine::Image>();
    dogPicture.size = {50, 50};
    dogPicture.sprite = engine::Sprite::Emoji("🐕", "D", Color::Hex(0xb07840));
    dogObject.AddComponent<DogMove>().bar = bar;

    auto& seconds = AddText(scene, "Seconds", hud, {640, 135}, {110, 70}, "", 52, true);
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
}

void BuildCountDown(engine::Scene& scene, SceneObject& popups, const RoundConfig& config) {
    auto& countdown = Element(scene, "CountDown", popups, BoardCentre);
    auto& component = countdown.AddComponent<CountDown>();
    component.sprites = {"Ready?", "3", "2", "1", "Go!"};
    component.image = AddText(scene, "Picture", countdown, {0, 0}, {600, 240}, "", 150, true);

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
    clip->Track("Picture", AnimProperty::ScaleXY, std::move(pop));
    AddClip(countdown, clip);
}

BonusText& BuildBonusText(engine::Scene& scene, const RoundConfig& config) {
    // Messages stand in the world, over the tile they belong to, so they need a world-space canvas.
    auto& layer = scene.CreateObject("BonusCanvas");
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.sortingOrder = 15;
    auto& message = scene.CreateObject("BonusText", &layer);
    auto& bonus = message.AddComponent<BonusText>();
    auto& text = scene.CreateObject("Text", &message).AddComponent<engine::Label>();
    text.size = {4, 0.8f};
    text.fontSize = 0.5f;
    text.outlineWidth = 0.04f;
    text.color = Gold;
    bonus.content = text;
    bonus.keepWithinX = 2.2f;  // the screen is some 7.6 world units across; a message is up to 3 wide

    const float length = config.messageSeconds;
    auto clip = EndedClip("Rise", length, "FinishText");
    clip->Track("Text", AnimProperty::PositionY, {{0, 0}, {length, 0.9f}});
    clip->Track("Text", AnimProperty::Alpha, {{0, 1}, {length * 0.5f, 1}, {length, 0}});
    AddClip(message, clip);
    message.SetActive(false);
    return bonus;
}

// ---- Pause, end of round, result --------------------------------------------------------------------

PauseController& BuildPause(engine::Scene& scene, SceneObject& popups) {
    auto& panel = Element(scene, "PausePanel", popups, PopupCentre);
    auto& box = AddPopupBox(scene, panel, {520, 420}, "Paused");
    auto& pause = panel.AddComponent<PauseController>();
    engine::Ref<PauseController> handle = pause;
    AddButton(scene, "Continue", box, {0, 0}, "Continue", [handle] {
        if (handle) handle->Continue();
    });
    AddButton(scene, "BackMenu", box, {0, 120}, "Menu", [handle] {
        if (handle) handle->BackMenu();
    });
    panel.SetActive(false);
    return pause;
}

EndGameEffect& BuildEndGame(engine::Scene& scene, SceneObject& popups, const RoundConfig& config) {
    auto& end = Element(scene, "EndGame", popups, BoardCentre);
    auto& effect = end.AddComponent<EndGameEffect>();
    auto& banner = Element(scene, "Banner", end, {0, 0});
    AddPanel(banner, {640, 220}, Color::Hex(0xfff6e5, 0.92f));
    AddText(scene, "Text", banner, {0, 0}, {600, 180}, "Time's up!", 110, true);

    auto clip = EndedClip("TimeUp", config.endAnimationSeconds, "EndAnimation");
    clip->Track("Banner", AnimProperty::ScaleXY, {{0, 0.3f}, {0.2f, 1.1f}, {0.3f, 1.0f}});
    AddClip(end, clip);
    end.SetActive(false);
    return effect;
}

// ---- Result popups -----------------------------------------------------------------------------------

const Color RowFill = Color::Hex(0xffe7a8);
const Color HighlightFill = Color::Hex(0xffd86a);

// A popup panel: the shade, the box and its title, the Popup on the panel and an OK button that closes
// it. Starts hidden.
struct PopupParts {
    Popup* popup;
    SceneObject* box;
};

PopupParts AddResultPopup(engine::Scene& scene, SceneObject& layer, const char* name, Vector2 size,
                          const char* title, const char* buttonName) {
    auto& panel = Element(scene, name, layer, PopupCentre);
    auto& box = AddPopupBox(scene, panel, size, title);
    auto& popup = panel.AddComponent<Popup>();
    engine::Ref<Popup> handle = popup;
    AddButton(scene, buttonName, box, {0, size.y / 2 - 80}, "OK", [handle] {
        if (handle) handle->Close();
    });
    panel.SetActive(false);
    return {&popup, &box};
}

// The avatar's picture in a frame; the picture is a slot (the default farmer until the round's is known).
void AddAvatarSlot(engine::Scene& scene, Popup& popup, SceneObject& box, Vector2 position) {
    auto& frame = Element(scene, "AvatarFrame", box, position);
    AddPanel(frame, {150, 150}, RowFill);
    auto& picture = Element(scene, "Avatar", frame, {0, 0}).AddComponent<engine::Image>();
    picture.size = {124, 124};
    picture.sprite = RoundArt::Picture("🧑‍🌾");
    popup.images.push_back(picture);
}

// One figure: a strip with an icon, a caption on the left and the value (a text slot) on the right.
void AddFigureRow(engine::Scene& scene, Popup& popup, SceneObject& box, float y, float width,
                  const char* icon, const char* caption, Color fill = RowFill) {
    auto& row = Element(scene, caption, box, {0, y});
    AddPanel(row, {width, 76}, fill).borderWidth = 2;
    auto& picture = Element(scene, "Icon", row, {-width / 2 + 42, 0}).AddComponent<engine::Image>();
    picture.size = {48, 48};
    picture.sprite = RoundArt::Picture(icon);
    auto& name = AddText(scene, "Caption", row, {-width / 2 + 80 + 110, 0}, {220, 60}, caption, 36, false);
    name.align = engine::TextAlign::Left;
    auto& value = AddText(scene, "Value", row, {width / 2 - 20 - 130, 0}, {260, 66}, "", 46, false);
    value.align = engine::TextAlign::Right;
    popup.texts.push_back(value);
}

// The high-score and result popups share their slots: score, best, gold, experience, the avatar's bonus,
// and the avatar's picture.
Popup& BuildRoundResult(engine::Scene& scene, SceneObject& layer, const char* name, const char* title,
                        const char* buttonName, bool newBest) {
    constexpr Vector2 size{620, 820};
    const auto [popup, box] = AddResultPopup(scene, layer, name, size, title, buttonName);
    constexpr float rowWidth = 540;
    AddFigureRow(scene, *popup, *box, -70, rowWidth, "⭐", "Score", newBest ? HighlightFill : RowFill);
    AddFigureRow(scene, *popup, *box, 20, rowWidth, "🏆", "Best");
    AddFigureRow(scene, *popup, *box, 110, rowWidth, "💰", "Gold");
    AddFigureRow(scene, *popup, *box, 200, rowWidth, "📈", "Exp");

    AddAvatarSlot(scene, *popup, *box, {-150, -215});
    AddText(scene, "BonusCaption", *box, {90, -250}, {300, 50}, "Avatar bonus", 30, false);
    popup->texts.push_back(AddText(scene, "Bonus", *box, {90, -195}, {300, 70}, "", 50, false));
    return *popup;
}

// The level-up popup's slots: the new level, the levels gained (one gem each), the avatar's picture.
Popup& BuildLevelUp(engine::Scene& scene, SceneObject& layer) {
    constexpr Vector2 size{580, 640};
    const auto [popup, box] = AddResultPopup(scene, layer, "LevelUpPopup", size, "Level up!", "LevelUpOK");
    AddAvatarSlot(scene, *popup, *box, {0, -120});
    AddFigureRow(scene, *popup, *box, 15, 500, "🎖", "Level");
    AddFigureRow(scene, *popup, *box, 105, 500, "💎", "Gems won");
    return *popup;
}

UIController& BuildResult(engine::Scene& scene, SceneObject& popups) {
    auto& root = scene.CreateObject("ResultUI", &popups);
    auto& controller = root.AddComponent<UIController>();
    controller.resultPopup = BuildRoundResult(scene, root, "ResultPopup", "Round over", "ResultOK", false);
    controller.highScorePopup =
        BuildRoundResult(scene, root, "HighScorePopup", "New high score!", "HighScoreOK", true);
    controller.levelUpPopup = BuildLevelUp(scene, root);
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

    auto& popupLayer = scene.CreateObject("PopupCanvas");
    popupLayer.AddComponent<engine::Canvas>().sortingOrder = PopupSortingOrder;
    BuildCountDown(scene, popupLayer, config);

    GameManager& manager = *context.gameManager;
    manager.pauseControl = BuildPause(scene, popupLayer);
    manager.endGame = BuildEndGame(scene, popupLayer, config);
    BuildResult(scene, popupLayer);
    if (manager.backGround && context.boardGame) manager.backGround->boardGame = *context.boardGame;
}
