/*
 * Turns a screen's description into scene objects: each builder makes an object under a parent,
 * hangs components on it, and returns the part a caller may go on to change. The richer pieces are
 * made from the plainer ones, so a button or row is a panel with texts and pictures as its
 * children. A layer or another object in the scene has to exist first, because child positions
 * count from their parent. No state is kept here; what lives on after building is the callbacks
 * stored in buttons and toggles.
 */
#include "art/ScreenArt.h"

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace tumbleton {

namespace ScreenArt {
namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Vector2 SwitchSize{120, 60};
constexpr float KnobInset = 6;  // between the knob and the pill's edge

// The pill of a switch in one of its two looks, the knob at its end.
SceneObject& SwitchFace(engine::Scene& scene, SceneObject& parent, const char* name, bool on) {
    auto& face = Element(scene, name, parent, {0, 0});
    Panel(face, SwitchSize, on ? Palette::SwitchOn : Palette::SwitchOff, Color::Clear(), 0.5f);
    const float knob = SwitchSize.y - 2 * KnobInset;
    // The knob's centre is the centre of the pill's round end: (120 - 60) / 2 = 30. A knob 60 - 2
    // * 6 = 48 across then reaches from 6 to 54, which leaves the inset of 6 before the edge at
    // 60.
    const float x = (SwitchSize.x - SwitchSize.y) / 2;
    Disc(scene, "Knob", face, {on ? x : -x, 0}, knob, Color::White());
    return face;
}
}  // namespace

// ---- Frame ------------------------------------------------------------------------------------------

void Camera(engine::Scene& scene, Color background) {
    auto& object = scene.CreateObject("Main Camera");
    object.localPosition = {0, 0, -10};
    object.AddComponent<engine::Camera>().background = background;
}

// The result is the child "Centre", not the object that carries the Canvas component, so code that
// wants to change the sorting order later has to go to its parent.
SceneObject& Layer(engine::Scene& scene, const char* name, int sortingOrder) {
    auto& object = scene.CreateObject(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    // Canvas positions start at the top left; one object at the middle lets layouts count from there.
    return Element(scene, "Centre", object, {engine::CanvasWidth / 2, engine::CanvasHeight / 2});
}

SceneObject& Element(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position) {
    auto& object = scene.CreateObject(name, &parent);
    object.localPosition = {position.x, position.y, 0};
    return object;
}

// ---- Shapes -----------------------------------------------------------------------------------------

engine::Image& Panel(SceneObject& object, Vector2 size, Color fill, Color border, float corner) {
    auto& image = object.AddComponent<engine::Image>();
    image.size = size;
    // The sprite is white and the wanted colour goes into the image, so a caller can recolour the
    // panel through the returned reference without making a new sprite.
    image.sprite = engine::Sprite::Box(Color::White(), corner);
    image.color = fill;
    image.border = border;
    // Passing a clear border, as Fill and the switch faces do, gives width 0. A caller that wants
    // another width sets it afterwards, as FigureRow does.
    image.borderWidth = border.a > 0 ? 4.f : 0.f;
    return image;
}

engine::Image& Fill(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    Vector2 size, Color color) {
    return Panel(Element(scene, name, parent, position), size, color, Color::Clear(), 0);
}

engine::Image& Disc(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    float diameter, Color color) {
    auto& image = Element(scene, name, parent, position).AddComponent<engine::Image>();
    image.size = {diameter, diameter};
    image.sprite = engine::Sprite::Disc(Color::White());
    image.color = color;
    return image;
}

engine::Image& Emoji(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                     float size, const char* emoji, const char* fallback, Color fallbackColor) {
    auto& image = Element(scene, name, parent, position).AddComponent<engine::Image>();
    image.size = {size, size};
    image.sprite = engine::Sprite::Emoji(emoji, fallback, fallbackColor);
    return image;
}

engine::Image& Picture(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                       float size, const std::string& emoji) {
    auto& image = Element(scene, name, parent, position).AddComponent<engine::Image>();
    image.size = {size, size};
    image.sprite = PictureSprite(emoji);
    return image;
}

// ---- Text -------------------------------------------------------------------------------------------

engine::Label& Text(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    const std::string& text, float fontSize, TextStyle style, float width) {
    auto& label = Element(scene, name, parent, position).AddComponent<engine::Label>();
    // The box fits one line: size 36 gives a height of 50.4. It does not grow with line breaks in
    // the text.
    label.size = {width, fontSize * 1.4f};
    label.fontSize = fontSize;
    label.SetText(text);
    if (style == OnArt)
        label.outlineWidth = fontSize >= 80 ? 6.f : 3.f;
    else
        label.color = Palette::DarkText;
    return label;
}

// ---- Controls ---------------------------------------------------------------------------------------

engine::Button& Button(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                       Vector2 size, const std::string& caption, float fontSize,
                       std::function<void()> onClick) {
    auto& object = Element(scene, name, parent, position);
    Panel(object, size, Palette::AccentGold, Palette::GoldBorder, 0.35f);
    auto& button = object.AddComponent<engine::Button>();
    // The drawn panel and the button each hold their own size, so code that resizes a button later
    // must change both.
    button.size = size;
    button.AddListener(std::move(onClick));
    Text(scene, "Caption", object, {0, 0}, caption, fontSize, OnPanel, size.x - 20);
    return button;
}

engine::Toggle& Switch(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position, bool on,
                       std::function<void(bool)> onChange) {
    auto& object = Element(scene, name, parent, position);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.size = SwitchSize;
    SwitchFace(scene, object, "Off", false);
    toggle.graphic = SwitchFace(scene, object, "On", true);
    // The starting value is set before the listener is added and without notice, so building a
    // screen does not call onChange.
    toggle.SetIsOnWithoutNotify(on);
    // An empty function is left out, since calling an empty std::function throws.
    if (onChange) toggle.onValueChanged.push_back(std::move(onChange));
    return toggle;
}

void Tabs::Select(size_t index) const {
    if (index < tabs.size() && tabs[index]) tabs[index]->SetIsOn(true);
}

Tabs MakeTabs(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position, Vector2 tabSize,
              const std::vector<std::string>& captions, size_t selected,
              std::function<void(size_t)> onSelect) {
    auto& row = Element(scene, name, parent, position);
    Tabs made;
    // Centre of the leftmost tab: three tabs 200 wide start at -200 and follow at 0 and 200. The
    // count becomes a float before 1 is taken off, because an unsigned 0 - 1 would wrap round for
    // an empty row.
    const float first = -tabSize.x * (static_cast<float>(captions.size()) - 1) / 2;
    for (size_t i = 0; i < captions.size(); ++i) {
        auto& tab = Element(scene, captions[i].c_str(), row, {first + tabSize.x * static_cast<float>(i), 0});
        Panel(tab, {tabSize.x - 8, tabSize.y}, Palette::RowFill, Palette::PanelBorder, 0.3f);
        auto& marked = Element(scene, "Selected", tab, {0, 0});
        Panel(marked, {tabSize.x - 8, tabSize.y}, Palette::AccentGold, Palette::GoldBorder, 0.3f);
        Text(scene, "Caption", tab, {0, 0}, captions[i], tabSize.y * 0.45f, OnPanel, tabSize.x - 20);
        auto& toggle = tab.AddComponent<engine::Toggle>();
        // The toggle takes the full tab width while the panels are 8 narrower, so the gaps seen
        // between tabs still belong to a tab.
        toggle.size = tabSize;
        toggle.graphic = marked;
        // If `selected` lies outside the row, no tab starts on.
        toggle.SetIsOnWithoutNotify(i == selected);
        made.tabs.emplace_back(toggle);
    }
    // One binding per tab keeps exactly one on: the tapped tab stays on and the others go off.
    for (size_t i = 0; i < made.tabs.size(); ++i) {
        // Binding waits for a second loop because each callback copies the whole list; in the
        // first loop it would know only the tabs made so far.
        made.tabs[i]->onValueChanged.push_back([tabs = made.tabs, i, onSelect](bool on) {
            if (!on) {
                if (tabs[i]) tabs[i]->SetIsOnWithoutNotify(true);  // the selected tab cannot be tapped off
                return;
            }
            // The others must go off without notice: a notified one would run its own callback
            // with false and switch itself on again.
            for (size_t j = 0; j < tabs.size(); ++j)
                if (j != i && tabs[j]) tabs[j]->SetIsOnWithoutNotify(false);
            // Called last, so a screen that looks at the tabs from onSelect finds the new
            // selection complete.
            if (onSelect) onSelect(i);
        });
    }
    return made;
}

// ---- Rows -------------------------------------------------------------------------------------------

Row FigureRow(engine::Scene& scene, SceneObject& parent, const char* caption, Vector2 position, float width,
              const std::string& iconEmoji, Color fill) {
    constexpr float Height = 76;
    auto& row = Element(scene, caption, parent, position);
    Panel(row, {width, Height}, fill).borderWidth = 2;
    auto& icon = Picture(scene, "Icon", row, {-width / 2 + 42, 0}, 48, iconEmoji);
    // Offsets count from the row's two ends. The caption's box spans 80 to 300 from the left end
    // and the value's box 20 to 280 from the right, so a row narrower than 580 makes them overlap.
    auto& name = Text(scene, "Caption", row, {-width / 2 + 190, 0}, caption, 36, OnPanel, 220);
    name.align = engine::TextAlign::Left;
    auto& value = Text(scene, "Value", row, {width / 2 - 150, 0}, "", 46, OnPanel, 260);
    value.size.y = 66;
    value.align = engine::TextAlign::Right;
    // These are plain pointers to objects in the scene; the Row owns none of them.
    return {&row, &icon, &name, &value};
}

// ---- Popups -----------------------------------------------------------------------------------------

engine::Image& Shade(engine::Scene& scene, SceneObject& popup) {
    auto& shade = Fill(scene, "Blocker", popup, {0, 0}, engine::CanvasSize, Palette::Shade);
    shade.raycastTarget = true;
    shade.blocksWorld = true;
    return shade;
}

SceneObject& PopupBox(engine::Scene& scene, SceneObject& popup, Vector2 size, const std::string& title) {
    Shade(scene, popup);
    auto& box = Element(scene, "Box", popup, {0, 0});
    Panel(box, size);
    // With y pointing down, this puts the title's centre 75 below the box's top edge: -325 for a
    // height of 800.
    Text(scene, "Title", box, {0, -size.y / 2 + 75}, title, 52, OnPanel, size.x - 50);
    return box;
}

// ---- Animation ----------------------------------------------------------------------------------------

engine::Animator& PlayOneClip(SceneObject& object, std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The name is copied in a statement of its own because the order in which arguments are
    // evaluated is not fixed, and the move could empty `clip` before its name is read. The clip
    // must not be null.
    std::string state = clip->name;
    controller->AddState(std::move(state), std::move(clip));
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = std::move(controller);
    return animator;
}

std::shared_ptr<engine::AnimationClip> EndedClip(const char* name, float length, const char* operation) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    // A little past the event, so the event is crossed by a step before the clip stops.
    clip->length = length + 0.1f;
    // For a length of 1 second the event sits at 1.0 and the clip runs to 1.1.
    clip->AddEvent(length, operation);
    return clip;
}

}  // namespace ScreenArt

}  // namespace tumbleton
