// The "Story" scene: the first-start intro. Five farm pictures side by side in a strip; the animator
// slides the one its flags name into view. A full-screen tap control advances, a skip control leaves, and
// a black cover hides everything until the intro knows whether to show itself.

#include <array>
#include <memory>
#include <string>

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "menus/GameIntro.h"
#include "menus/Scenes.h"
#include "menus/StoryControls.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/SceneRegistry.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

namespace {
using engine::AnimProperty;
using engine::Color;
using engine::SceneObject;
using ScreenArt::Emoji;

// The loops in Slide and IntroController run to this number, and BuildStory must build a picture
// for each, named "Pic1" to "Pic5". A sixth picture needs its builder call there and an "isPic6"
// flag set on the animator.
constexpr int Pictures = 5;
constexpr float SlideSeconds = 0.35f;
constexpr float Offstage = 2 * engine::CanvasWidth;  // where pictures wait, out of sight

// One emoji of a picture, with the letter and colour handed over as its fallback. The position
// counts from the picture's centre and y grows downwards: the sun sits at -330, the caption at
// 430.
struct Glyph {
    const char* emoji;
    const char* fallback;
    Color fallbackColor;
    engine::Vector2 at;
    float size;
};

// The scenery every picture shares: the farm's sky in colours of its own, over the grass. The pictures
// slide on the canvas, so their skies are drawn there.
SceneObject& Scenery(engine::Scene& scene, SceneObject& strip, const char* name, Color top, Color bottom) {
    // The name is the path by which the clips in Slide find the picture, so the two must match.
    // Each picture starts offstage, the first one too; it comes into view only when the animator
    // plays its state.
    auto& picture = ScreenArt::Element(scene, name, strip, {Offstage, 0});
    ScreenArt::Sky(scene, &picture, "Sky", {top, bottom, Palette::Grass, 240}, ScreenArt::Place::Canvas);
    return picture;
}

void Caption(engine::Scene& scene, SceneObject& picture, const std::string& text) {
    auto& box = ScreenArt::Element(scene, "Caption", picture, {0, 430});
    ScreenArt::Panel(box, {640, 170}, Palette::PanelFill);
    auto& label = ScreenArt::Text(scene, "Text", box, {0, 0}, text, 38, ScreenArt::OnPanel, 600);
    // Text is given only a width, so the height is set here: 150 leaves room for the two lines of
    // a caption and stays 20 under the box's 170.
    label.size.y = 150;
}

// Callers spell out N, since it cannot be deduced from a nested brace list. It must equal the
// number of entries: too many do not compile, too few leave the last ones with a null emoji.
template <size_t N>
void Glyphs(engine::Scene& scene, SceneObject& picture, const std::array<Glyph, N>& glyphs) {
    for (const Glyph& g : glyphs)
        Emoji(scene, "Art", picture, g.at, g.size, g.emoji, g.fallback, g.fallbackColor);
}

void Morning(engine::Scene& scene, SceneObject& strip) {
    auto& p = Scenery(scene, strip, "Pic1", Color::Hex(0xffc9a0), Palette::DaySkyBottom);
    ScreenArt::Disc(scene, "Sun", p, {190, -330}, 200, Palette::Sun);
    Glyphs<3>(scene, p,
              {{{"🏡", "H", Color::Hex(0xd0704a), {-40, 40}, 300},
                {"🌻", "F", Palette::AccentGold, {-250, 190}, 120},
                {"🐔", "C", Color::Hex(0xffffff), {230, 200}, 120}}});
    Caption(scene, p, "Morning comes to\nTumbleton Farm.");
}

void Planting(engine::Scene& scene, SceneObject& strip) {
    auto& p = Scenery(scene, strip, "Pic2", Palette::DaySkyTop, Palette::DaySkyBottom);
    Glyphs<5>(scene, p,
              {{{"🧑‍🌾", "F", Color::Hex(0xb07840), {-130, -20}, 280},
                {"🌱", "S", Palette::Grass, {60, 230}, 80},
                {"🌱", "S", Palette::Grass, {160, 230}, 80},
                {"🌱", "S", Palette::Grass, {260, 230}, 80},
                {"🫘", "B", Palette::Soil, {180, 60}, 90}}});
    Caption(scene, p, "The farmer plants a row\nof tiny seeds.");
}

void Growing(engine::Scene& scene, SceneObject& strip) {
    auto& p = Scenery(scene, strip, "Pic3", Color::Hex(0x9bb8d8), Palette::DaySkyBottom);
    Glyphs<6>(scene, p,
              {{{"🌧", "R", Color::Hex(0x7a8aa0), {-150, -330}, 220},
                {"☀", "S", Palette::AccentGold, {170, -360}, 200},
                {"🌈", "R", Color::Hex(0xff7a7a), {10, -120}, 220},
                {"🌿", "L", Palette::Grass, {-200, 200}, 130},
                {"🌿", "L", Palette::Grass, {0, 190}, 150},
                {"🌿", "L", Palette::Grass, {200, 200}, 130}}});
    Caption(scene, p, "Rain and sunshine\nhelp them grow.");
}

void Harvest(engine::Scene& scene, SceneObject& strip) {
    auto& p = Scenery(scene, strip, "Pic4", Palette::DaySkyTop, Color::Hex(0xfff0c8));
    Glyphs<9>(scene, p,
              {{{"🍎", "A", Color::Hex(0xe04040), {-220, -120}, 130},
                {"🥕", "C", Color::Hex(0xf08a30), {-70, -180}, 130},
                {"🌽", "C", Color::Hex(0xf0d040), {80, -130}, 130},
                {"🍍", "P", Color::Hex(0xe0b030), {220, -190}, 130},
                {"🎃", "P", Color::Hex(0xf08a30), {-160, 30}, 130},
                {"🍓", "S", Color::Hex(0xe03050), {0, -10}, 120},
                {"🍅", "T", Color::Hex(0xe04030), {160, 30}, 130},
                {"🍆", "E", Color::Hex(0x8050a0), {-40, 150}, 120},
                {"🧺", "B", Palette::Soil, {120, 190}, 160}}});
    Caption(scene, p, "Soon the fields are full of\nfruit and vegetables!");
}

void Friends(engine::Scene& scene, SceneObject& strip) {
    auto& p = Scenery(scene, strip, "Pic5", Color::Hex(0xffd8a8), Palette::PanelFill);
    Glyphs<4>(scene, p,
              {{{"🐰", "B", Color::Hex(0xf0e0e0), {-200, 120}, 170},
                {"🐶", "P", Color::Hex(0xc09060), {10, 90}, 190},
                {"🐦", "B", Palette::GemBlue, {210, -150}, 150},
                {"🚜", "T", Color::Hex(0xe04040), {200, 200}, 170}}});
    Caption(scene, p, "Bunny, Puppy and Bird will help\nyou harvest. Let's go!");
}

// State k slides picture k in from the right and the one before it out to the left; the rest wait
// offstage. The first state has nothing to slide out.
std::shared_ptr<engine::AnimationClip> Slide(int k) {
    // Each clip sets the x of all five pictures, so a state never depends on where the last one
    // left them. For k = 3, Pic3 goes from one canvas width to 0, Pic2 from 0 to minus one width,
    // and Pic1, Pic4 and Pic5 are put offstage. Pic1 then jumps from the left side to the far
    // right, unseen because both places are out of view.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Pic" + std::to_string(k);
    clip->length = SlideSeconds;
    for (int j = 1; j <= Pictures; ++j) {
        const std::string path = "Pic" + std::to_string(j);
        // The test for k > 1 keeps the opening picture still: in state 1, Pic1 falls to the next
        // branch and simply stands at 0. The slide out needs no such test, as j never reaches 0.
        if (j == k && k > 1)
            clip->Track(path, AnimProperty::PositionX, {{0, engine::CanvasWidth}, {SlideSeconds, 0}});
        else if (j == k)
            clip->Track(path, AnimProperty::PositionX, {{0, 0}});
        else if (j == k - 1)
            clip->Track(path, AnimProperty::PositionX, {{0, 0}, {SlideSeconds, -engine::CanvasWidth}});
        else
            clip->Track(path, AnimProperty::PositionX, {{0, Offstage}});
    }
    return clip;
}

// The later the picture, the earlier its transition is checked: at each step only the newest flag is on.
std::shared_ptr<engine::AnimatorController> IntroController() {
    // The transitions name a target and a flag but no state to leave from. None leads to Pic1, so
    // it can only be the starting state and the intro runs forward.
    auto controller = std::make_shared<engine::AnimatorController>();
    for (int k = 1; k <= Pictures; ++k) controller->AddState("Pic" + std::to_string(k), Slide(k));
    // Added from 5 down to 2, which makes the order of the checks. The flag names are a contract
    // with whoever sets them on the animator; a misspelt one would leave its picture offstage.
    for (int k = Pictures; k >= 2; --k)
        controller->AddTransition("Pic" + std::to_string(k), "isPic" + std::to_string(k), true);
    return controller;
}

void BuildStory(engine::Scene& scene) {
    ScreenArt::Camera(scene, Color::Black());
    CreateSoundManager(scene);
    auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);

    // The pictures are direct children of the strip and the animator sits on the strip itself, so
    // a bare "Pic1" is enough as a track's path.
    auto& strip = ScreenArt::Element(scene, "Intro", canvas, {0, 0});
    Morning(scene, strip);
    Planting(scene, strip);
    Growing(scene, strip);
    Harvest(scene, strip);
    Friends(scene, strip);
    auto& anim = strip.AddComponent<engine::Animator>();
    anim.controller = IntroController();

    auto& introObject = scene.CreateObject("GameIntro");
    auto& intro = introObject.AddComponent<GameIntro>();
    intro.anim = anim;
    // The button callbacks hold this handle instead of a plain reference and test it before each
    // use, so a tap with no intro behind it does nothing.
    engine::Ref<GameIntro> handle = intro;

    // The order of creation on the canvas matters from here on: the tap control covers the whole
    // canvas, so Skip has to come after it to get its own presses, and the cover comes last to lie
    // over both.
    auto& next = ScreenArt::Element(scene, StoryControls::NEXT, canvas, {0, 0});
    auto& tap = next.AddComponent<engine::Button>();
    // The element has no picture to take its area from, so the button is given the canvas size by
    // hand.
    tap.size = engine::CanvasSize;
    tap.AddListener([handle] {
        if (handle) handle->PressedButton();
    });
    // Sits below the caption box, which ends at 430 + 85 = 515.
    ScreenArt::Text(scene, "Hint", canvas, {0, 570}, "Tap to go on", 30, ScreenArt::OnArt);
    ScreenArt::Button(scene, StoryControls::SKIP, canvas, {260, -580}, {160, 70}, "Skip", 32, [handle] {
        if (handle) handle->Skip();
    });

    auto& cover = ScreenArt::Fill(scene, StoryControls::BLACK_SCREEN, canvas, {0, 0}, engine::CanvasSize,
                                  Color::Black());
    cover.raycastTarget = true;  // nothing under the cover can be pressed while it shows
    // The cover starts out showing and nothing here hides it: the intro is handed the object and
    // decides when it goes.
    intro.blackScreen = cover.gameObject();
}
}  // namespace

void RegisterStoryScene() {
    // Only the builder is registered here, nothing is built yet. This has to run before the story
    // scene is first asked for by name.
    engine::Engine::RegisterScene(Scenes::STORY, BuildStory);
}

}  // namespace tumbleton
