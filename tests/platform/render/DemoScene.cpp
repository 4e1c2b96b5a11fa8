#include "platform/render/DemoScene.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace demo {
namespace {

using namespace engine;

// Side of one board cell in world units; seven of them make a board about 6.61 wide.
constexpr float Cell = 0.94428575f;

// With a parent, `at` counts from the parent's place; without one it is a place in the scene. The
// sprite comes in by value and is moved into the renderer.
SpriteRenderer& AddSprite(Scene& s, const char* name, Sprite sprite, Vector3 at, Vector2 size, int order,
                          Color color = Color::White(), SceneObject* parent = nullptr) {
    auto& o = s.CreateObject(name, parent);
    o.localPosition = at;
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.size = size;
    r.sortingOrder = order;
    r.color = color;
    return r;
}

// The emoji, the letters and the colour, as 0xRRGGBB, go together into Sprite::Emoji. The letters
// and colour serve for the lettered shape that is drawn when the emoji font is not there.
struct Tile {
    const char* emoji;
    const char* letters;
    unsigned colour;
};

constexpr std::array<Tile, 10> Tiles{{{"\U0001F34E", "Ap", 0xe53935},
                                      {"\U0001F955", "Ca", 0xfb8c00},
                                      {"\U0001F33D", "Co", 0xfdd835},
                                      {"\U0001F34D", "Pi", 0xc0a000},
                                      {"\U0001F383", "Pu", 0xef6c00},
                                      {"\U0001F353", "St", 0xd81b60},
                                      {"\U0001F345", "To", 0xc62828},
                                      {"\U0001F346", "Eg", 0x6a1b9a},
                                      {"\U0001F336", "Ch", 0xb71c1c},
                                      {"\U0001F9C5", "On", 0x8e24aa}}};

void BuildWorld(Scene& s) {
    auto& camera = s.CreateObject("Main Camera");
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Hex(0x8fd3ff);
    // Covers y from -7 to -3.5. Order -99 keeps it, like the sun, behind the board.
    AddSprite(s, "Grass", Sprite::Box(Color::White(), 0), {0, -5.25f, 4}, {9, 3.5f}, -99,
              Color::Hex(0x7cc65a));
    AddSprite(s, "Sun", Sprite::Disc(Color::Hex(0xffe27a)), {2.9f, 5.9f, 4}, {1.1f, 1.1f}, -99);
    auto& board = s.CreateObject("Board");
    board.localPosition = {0, -0.8f, 0};
    // The extra 0.3 leaves a rim of 0.15 around the seven cells on each side.
    AddSprite(s, "Soil", Sprite::Box(Color::Hex(0x8a5a3b), 0.06f), {0, 0, 1},
              {7 * Cell + 0.3f, 7 * Cell + 0.3f}, 0, Color::White(), &board);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            // Subtracting 3 centres the grid on the board: column 0 lies at -2.83, column 3 at 0
            // and column 6 at 2.83.
            const Vector3 at{(col - 3) * Cell, (row - 3) * Cell, 0};
            // At nine tenths of the pitch, a strip of soil shows between neighbouring cells.
            AddSprite(s, "Cell", Sprite::Box(Color::Hex(0xa9795a), 0.28f), at, {Cell * 0.9f, Cell * 0.9f}, 1,
                      Color{1, 1, 1, 0.9f}, &board);
            // Along a row the index moves by 5 modulo 10, so two kinds take turns: row 0 has 0 and
            // 5, row 1 has 3 and 8. Rows 0 to 4 together use all ten kinds, which the atlas test
            // counts on.
            const Tile& t = Tiles[(row * 3 + col * 5) % Tiles.size()];
            auto& face = AddSprite(s, "Face", Sprite::Emoji(t.emoji, t.letters, Color::Hex(t.colour)), at,
                                   {Cell * 0.78f, Cell * 0.78f}, 2, Color::White(), &board);
            // The std::string makes this a comparison of the characters; two plain pointers would
            // be compared by address.
            if (t.letters == std::string("On")) face.color = Color::Hex(0xd9a0ff);  // the purple onion's tint
        }
    // A three-tile path along the bottom row: two bars over their soft shadows.
    for (int i = 0; i < 2; ++i) {
        // Each bar is centred halfway between two tiles: -2.5 cells joins columns 0 and 1, -1.5
        // joins columns 1 and 2.
        const Vector3 at{(i - 2.5f) * Cell, -3 * Cell, 0};
        // Slightly larger than the line and moved right and down, so its soft edge shows from
        // under the bar that order 4 puts on top.
        AddSprite(s, "Shadow", Sprite::RoundBar(Color::Black()).Soft(0.5f), at + Vector3{0.03f, -0.05f, 0},
                  {Cell + 0.08f, Cell * 0.16f + 0.1f}, 3, Color{0, 0, 0, 0.35f}, &board);
        AddSprite(s, "Line", Sprite::RoundBar(Color::White()), at, {Cell, Cell * 0.16f}, 4,
                  Color{1, 1, 1, 0.8f}, &board);
    }
    // A turned connector up a diagonal.
    auto& diagonal = AddSprite(s, "Line", Sprite::RoundBar(Color::White()), {1.5f * Cell, 1.5f * Cell, 0},
                               {Cell * 1.414f, Cell * 0.16f}, 4, Color{1, 1, 1, 0.8f}, &board);
    // A cell's diagonal is 1.414 times its side, so after the turn of 45 degrees the bar reaches
    // from the tile centre at (1, 1) cells to the one at (2, 2).
    diagonal.gameObject().localRotation = 45;
    auto& trail = s.CreateObject("Trail");
    trail.localPosition = {2.2f, -4.9f, 0};
    auto& emitter = trail.AddComponent<ParticleEmitter>();
    emitter.color = Color::Hex(0xfff2a8);
    emitter.Play();
    auto& bird = AddSprite(s, "Bird", Sprite::Emoji("\U0001F426", "Bi", Color::Hex(0x42a5f5)),
                           {-2.6f, 5.3f, 0}, {1.2f, 1.2f}, 10);
    bird.flipX = true;
}

// The place is relative to the parent and means the centre of what is drawn there. Directly on the
// canvas it is in canvas units, 720 x 1280 with y pointing down.
SceneObject& AddUi(Scene& s, SceneObject& parent, const char* name, Vector2 at) {
    auto& o = s.CreateObject(name, &parent);
    o.localPosition = {at.x, at.y, 0};
    return o;
}

// A 300 x 100 button: a rounded box with an outlined caption.
Button& AddButton(Scene& s, SceneObject& canvas, const char* name, Vector2 at, Color colour,
                  const char* caption) {
    auto& o = AddUi(s, canvas, name, at);
    // Button, picture and caption sit on one object and share one size, so they cover the same
    // rectangle.
    auto& button = o.AddComponent<Button>();
    button.size = {300, 100};
    auto& image = o.AddComponent<Image>();
    image.size = button.size;
    image.sprite = Sprite::Box(colour, 0.3f);
    auto& text = o.AddComponent<Label>();
    text.size = button.size;
    text.fontSize = 40;
    text.outlineWidth = 3;
    text.SetText(caption);
    return button;
}

void BuildCanvas(Scene& s) {
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = 10;

    // Centred at (360, 110), the panel covers x from 40 to 680 and y from 35 to 185. Its children
    // are placed from that centre.
    auto& panel = AddUi(s, canvas, "ScorePanel", {360, 110}).AddComponent<Image>();
    panel.size = {640, 150};
    panel.sprite = Sprite::Box(Color::Hex(0xfff6e5), 0.2f);
    panel.border = Color::Hex(0xe0b070);
    panel.borderWidth = 6;
    auto& score = AddUi(s, panel.gameObject(), "Score", {-40, -20}).AddComponent<Label>();
    score.size = {520, 60};
    score.fontSize = 44;
    score.color = Color::Hex(0x5a3a22);
    score.align = TextAlign::Left;
    score.SetText("Score 12,340");
    auto& avatar = AddUi(s, panel.gameObject(), "Avatar", {250, 0}).AddComponent<Image>();
    avatar.size = {110, 110};
    // Two emoji bound by the zero-width joiner U+200D, which a font draws as a single picture.
    avatar.sprite = Sprite::Emoji("\U0001F9D1\u200D\U0001F33E", "Fa", Color::Hex(0x8d6e63));

    auto& bar = AddUi(s, panel.gameObject(), "TimeBack", {-40, 42}).AddComponent<Image>();
    bar.size = {520, 28};
    bar.sprite = Sprite::RoundBar(Color::Hex(0xe9d9bd));
    // Same place and size as TimeBack and created after it, so the pale track stays visible where
    // the 60 % fill ends.
    auto& fillBar = AddUi(s, panel.gameObject(), "TimeBar", {-40, 42}).AddComponent<Image>();
    fillBar.size = {520, 28};
    fillBar.sprite = Sprite::RoundBar(Color::Hex(0xffc83d));
    fillBar.fillAmount = 0.6f;

    auto& ready = AddUi(s, canvas, "Countdown", {360, 560}).AddComponent<Label>();
    ready.size = {700, 200};
    ready.fontSize = 120;
    ready.outlineWidth = 8;
    ready.SetText("Ready?");

    AddButton(s, canvas, "Buy", {200, 1200}, Color::Hex(0x45c6ff), "Buy 3").interactable = false;
    AddButton(s, canvas, "Play", {530, 1200}, Color::Hex(0xffc83d), "Play");

    auto& world = s.CreateObject("WorldCanvas");
    world.localPosition = {-1.4f, -0.8f, 0};
    // Sizes below are in world units, which is why the font size is 0.55 here and 40 on a button.
    world.AddComponent<Canvas>().worldSpace = true;
    auto& combo = AddUi(s, world, "Combo", {0, 0.3f}).AddComponent<Label>();
    combo.size = {3, 0.8f};
    combo.fontSize = 0.55f;
    combo.outlineWidth = 0.05f;
    combo.color = Color::Hex(0xffc83d);
    combo.SetText("Combo x3");
}

}  // namespace

void RegisterDemoScene(const std::string& name) {
    // Captures nothing, so the builder can run long after this function has returned.
    Engine::RegisterScene(name, [](Scene& s) {
        BuildWorld(s);
        BuildCanvas(s);
    });
}

}  // namespace demo
