#include "scenes/templates/BlockTemplates.h"

#include <memory>
#include <string>

#include "art/Palette.h"
#include "board/BoardAssets.h"
#include "board/BoardGeometry.h"
#include "board/LineRender.h"
#include "board/NormalBlock.h"
#include "board/SpecialBlock.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/device/Accessibility.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/templates/TileMarkArt.h"

namespace tumbleton {

namespace {
using engine::AnimProperty;
using engine::Color;

// Draw order on the board: the square under a tile, connector shadows, connectors, the tile's face.
constexpr int CellOrder = 0;
constexpr int ShadowOrder = 1;
constexpr int ConnectorOrder = 2;
constexpr int FaceOrder = 3;
// How strongly a selected tile's glow shows.
constexpr float LitAlpha = 0.7f;
// The gold ring round a lit square, one bar a side: the tile's own colour stays as it is inside it.
constexpr const char* RingBars[] = {"RingTop", "RingBottom", "RingLeft", "RingRight"};

// SLEEP: a slow 2 % breath; WAKEUP: a pop to 115 % in 0.1 s that settles at 108 %, and the square gets
// a gold ring and a glow round it (a path tile or a hint), leaving its own colour readable; EXCITED: a bouncy
// hop. Every clip sets the face's height and scale and the light, so switching clips never leaves a pose
// behind. With high contrast, the clips also show the thick outline exactly while the square is lit.
std::shared_ptr<const engine::AnimatorController> MakeTileController(bool outlined) {
    auto sleep = std::make_shared<engine::AnimationClip>();
    sleep->name = "Sleep";
    sleep->length = 2.4f;
    sleep->loop = true;
    sleep->Decorative("Face", AnimProperty::ScaleXY, {{0, 1}, {1.2f, 1.02f}, {2.4f, 1}});
    sleep->Track("Face", AnimProperty::PositionY, {{0, 0}});
    sleep->Track("Light", AnimProperty::Alpha, {{0, 0}});
    for (const char* bar : RingBars) sleep->Track(bar, AnimProperty::Alpha, {{0, 0}});

    auto wake = std::make_shared<engine::AnimationClip>();
    wake->name = "WakeUp";
    wake->length = 0.22f;
    wake->Decorative("Face", AnimProperty::ScaleXY, {{0, 1}, {0.1f, 1.15f}, {0.22f, 1.08f}});
    wake->Track("Face", AnimProperty::PositionY, {{0, 0}});
    wake->Track("Light", AnimProperty::Alpha, {{0, 0.3f}, {0.1f, LitAlpha}});
    for (const char* bar : RingBars) wake->Track(bar, AnimProperty::Alpha, {{0, 0.5f}, {0.1f, 1}});
    if (outlined) {
        sleep->Track("Outline", AnimProperty::Alpha, {{0, 0}});
        sleep->Track("OutlineInner", AnimProperty::Alpha, {{0, 0}});
        wake->Track("Outline", AnimProperty::Alpha, {{0, 1}});
        wake->Track("OutlineInner", AnimProperty::Alpha, {{0, 1}});
    }

    auto excited = std::make_shared<engine::AnimationClip>();
    excited->name = "Excited";
    excited->length = 0.6f;
    excited->loop = true;
    // Every face on the board hops at once, so the board is drawn again with each new pose: 30 of
    // them a second, as a hand-drawn hop is, instead of 60 (half the drawing, and the hop as lively).
    excited->posesPerSecond = 30;
    excited->Decorative("Face", AnimProperty::PositionY, {{0, 0}, {0.18f, 0.14f}, {0.36f, 0}, {0.6f, 0}});
    excited->Decorative("Face", AnimProperty::ScaleX, {{0, 1}, {0.36f, 1}, {0.42f, 1.1f}, {0.6f, 1}});
    excited->Decorative("Face", AnimProperty::ScaleY,
                        {{0, 1}, {0.1f, 1.06f}, {0.36f, 1}, {0.42f, 0.9f}, {0.6f, 1}});
    excited->Track("Light", AnimProperty::Alpha, {{0, 0}});
    for (const char* bar : RingBars) excited->Track(bar, AnimProperty::Alpha, {{0, 0}});
    if (outlined) {
        excited->Track("Outline", AnimProperty::Alpha, {{0, 0}});
        excited->Track("OutlineInner", AnimProperty::Alpha, {{0, 0}});
    }

    auto ctl = std::make_shared<engine::AnimatorController>();
    ctl->AddState("Sleep", sleep).AddState("WakeUp", wake).AddState("Excited", excited);
    ctl->AddTransition("Excited", "Excited", true)
        .AddTransition("WakeUp", "WakeUp", true)
        .AddTransition("Sleep", "Sleep", true);
    return ctl;
}

std::shared_ptr<const engine::AnimatorController> TileController(bool outlined) {
    static const auto plain = MakeTileController(false);
    static const auto withOutline = MakeTileController(true);
    return outlined ? withOutline : plain;
}

// High contrast: a thick dark ring round the square while it is lit (a path tile or a hint). A dark box
// a little larger than the square, and over it a copy of the square, so only the ring shows dark.
void AddOutline(engine::SceneObject& root, const engine::SpriteRenderer& square) {
    constexpr float Ring = CellSize * 0.075f;
    auto& outline = root.scene().CreateObject("Outline", &root);
    outline.localPosition = {0, 0, -0.004f};
    auto& ring = outline.AddComponent<engine::SpriteRenderer>();
    ring.sprite = engine::Sprite::Box(Color::Hex(0x14121c), 0.3f);
    ring.color = Color{1, 1, 1, 0};
    ring.size = square.size + engine::Vector2{2 * Ring, 2 * Ring};
    ring.sortingOrder = CellOrder;
    auto& inner = root.scene().CreateObject("OutlineInner", &root);
    inner.localPosition = {0, 0, -0.007f};
    auto& cover = inner.AddComponent<engine::SpriteRenderer>();
    cover.sprite = square.sprite;
    cover.color = Color{1, 1, 1, 0};
    cover.size = square.size;
    cover.sortingOrder = CellOrder;
}

// The light of a selected or hinted tile: a soft gold glow behind the square, showing round its edge,
// and a gold ring over the square's edge; dark until the wake-up clip lights them. Nothing covers the
// middle of the square, so the tile keeps its own colour (and the kind its grey) while lit.
void AddLight(engine::SceneObject& root, engine::Vector2 square) {
    auto& light = root.scene().CreateObject("Light", &root);
    light.localPosition = {0, 0, 0.01f};  // further than the square: drawn before it, at the same order
    auto& glow = light.AddComponent<engine::SpriteRenderer>();
    glow.sprite = engine::Sprite::Box(Palette::AccentGold, 0.32f).Soft(0.18f);
    glow.color = Color{1, 1, 1, 0};
    glow.size = square * 1.18f;
    glow.sortingOrder = CellOrder;
    constexpr float Ring = CellSize * 0.07f;
    for (int i = 0; i < 4; ++i) {
        auto& bar = root.scene().CreateObject(RingBars[i], &root);
        const bool across = i < 2;
        const float off = (square.x - Ring) / 2 * (i % 2 == 0 ? 1.f : -1.f);
        bar.localPosition = across ? engine::Vector3{0, off, -0.012f} : engine::Vector3{off, 0, -0.012f};
        auto& sprite = bar.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = engine::Sprite::RoundBar(Palette::AccentGold);
        sprite.color = Color{1, 1, 1, 0};
        sprite.size = across ? engine::Vector2{square.x, Ring} : engine::Vector2{Ring, square.y};
        sprite.sortingOrder = CellOrder;
    }
}

// A head start for the looping clips, different for each tile made, so the board does not move in
// lockstep; counted rather than drawn, so making tiles never disturbs the game's random sequence.
float NextTimeOffset() {
    static unsigned made = 0;
    return static_cast<float>(made++ % 17) * 0.137f;
}

void BuildTile(engine::SceneObject& root, BlockType type, int score, const tumbleton::TileArt& art) {
    const bool special = Block::IsSpecialBlock(type);
    root.tag = special ? "SpecialBlock" : "NormalBlock";
    Block& block = special ? static_cast<Block&>(root.AddComponent<SpecialBlock>())
                           : static_cast<Block&>(root.AddComponent<NormalBlock>());
    block.type = type;
    block.score = score;
    // A little smaller than the cell, so a diagonal drag passes the corner without touching the sides.
    root.AddComponent<engine::CircleCollider2D>().radius = CellSize * 0.42f;
    auto& animator = root.AddComponent<engine::Animator>();
    const bool outlined = engine::Accessibility::highContrast();
    animator.controller = TileController(outlined);
    animator.timeOffset = NextTimeOffset();

    // Colour-blind friendly tiles: the square of the palette that holds for every colour vision, and
    // the kind's corner mark.
    const bool colourBlind = engine::Accessibility::colourBlindTiles();
    auto& square = root.scene().CreateObject("Cell", &root);
    auto& squareSprite = square.AddComponent<engine::SpriteRenderer>();
    squareSprite.sprite = engine::Sprite::Box(colourBlind ? art.squareColourBlind : art.square, 0.28f);
    squareSprite.color = Color::White();  // opaque: the kind's colour is exactly its own
    squareSprite.size = {CellSize * 0.9f, CellSize * 0.9f};
    squareSprite.sortingOrder = CellOrder;
    if (outlined) AddOutline(root, squareSprite);

    AddLight(root, squareSprite.size);

    auto& face = root.scene().CreateObject("Face", &root);
    auto& faceSprite = face.AddComponent<engine::SpriteRenderer>();
    faceSprite.sprite = engine::Sprite::Emoji(art.emoji, art.letters, art.shape);
    faceSprite.color = art.tint;
    faceSprite.size = {CellSize * 0.78f, CellSize * 0.78f};
    faceSprite.sortingOrder = FaceOrder;
    if (colourBlind) AddCornerMark(root, art.mark, squareSprite.size);
}

// One connector piece: a rounded white bar at 80 % with a soft shadow, hidden until it is drawn.
engine::SceneObject& BuildPiece(engine::SceneObject& root, const char* name, float length, float degrees) {
    constexpr float Thickness = CellSize * 0.16f;
    auto& piece = root.scene().CreateObject(name, &root);
    piece.localRotation = degrees;
    auto& bar = piece.AddComponent<engine::SpriteRenderer>();
    bar.sprite = engine::Sprite::RoundBar(Color::White());
    bar.color = Color{1, 1, 1, 0.8f};
    bar.size = {length, Thickness};
    bar.sortingOrder = ConnectorOrder;

    auto& shadow = root.scene().CreateObject("Shadow", &piece);
    shadow.localPosition = {0.03f, -0.04f, 0};  // turned with its bar: drawing adds up the rotations
    auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
    shade.sprite = engine::Sprite::RoundBar(Color::Black()).Soft(0.5f);
    shade.color = Color{0, 0, 0, 0.22f};
    shade.size = {length + 0.04f, Thickness + 0.04f};
    shade.sortingOrder = ShadowOrder;

    piece.SetActive(false);
    return piece;
}
}  // namespace

BlockTemplate MakeBlockTemplate(const tumbleton::TileKind& kind, int score) {
    const BlockType type = kind.type;
    return BlockTemplate{
        type, engine::Template{kind.name, [type, score, art = kind.art](engine::SceneObject& root) {
                                   BuildTile(root, type, score, art);
                               }}};
}

const char* TileEmoji(BlockType type) {
    const TileKind* kind = BoardAssets::Shared().Find(type);
    return kind ? kind->art.emoji.c_str() : "?";
}

BlockTemplate MakeBlockTemplate(BlockType type, int score) {
    return MakeBlockTemplate(tumbleton::BoardAssets::Shared().Of(type), score);
}

std::vector<BlockTemplate> MakeBlockTemplates(const std::vector<BlockType>& kinds,
                                              const tumbleton::BoardAssets& assets) {
    std::vector<BlockTemplate> templates;
    for (BlockType kind : kinds)
        templates.push_back(MakeBlockTemplate(assets.Of(kind), assets.ScoreOf(kind)));
    return templates;
}

engine::Template MakeConnectorTemplate() {
    return engine::Template{"LineRender", [](engine::SceneObject& root) {
                                auto& line = root.AddComponent<LineRender>();
                                const float straight = CellSize;
                                const float diagonal = CellSize * 1.41421356f;
                                line.TopDown = BuildPiece(root, "TopDown", diagonal, -45);
                                line.BottomUp = BuildPiece(root, "BottomUp", diagonal, 45);
                                line.Verical = BuildPiece(root, "Verical", straight, 90);
                                line.Horizontal = BuildPiece(root, "Horizontal", straight, 0);
                                line.Center = BuildPiece(root, "Center", CellSize * 0.3f, 0);
                            }};
}

}  // namespace tumbleton
