/*
 * Builds a small badge in a tile's corner out of plain sprites: a white disc, then the dark shape
 * that the given name selects. Dot and Bar are short forms of Piece, which scales positions and
 * sizes by Unit, so a whole mark grows and shrinks with the cell.
 */
#include "scenes/templates/TileMarkArt.h"

#include "board/BoardGeometry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace tumbleton {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Vector2;

constexpr int MarkOrder = 4;  // over the face (3)
constexpr float Unit = CellSize * 0.11f;
constexpr Color Ink = Color::Hex(0x1a1030);

// Layers within a mark go by sorting order: the badge at 4, shapes at 5 by default, and the ring's
// hole at 6.
void Piece(engine::SceneObject& mark, const Sprite& sprite, Color color, Vector2 at, Vector2 size,
           float degrees = 0, int order = MarkOrder + 1) {
    auto& piece = mark.scene().CreateObject("MarkPiece", &mark);
    piece.localPosition = {at.x * Unit, at.y * Unit, -0.001f};
    piece.localRotation = degrees;
    auto& r = piece.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.color = color;
    r.size = size * Unit;
    r.sortingOrder = order;
}

void Dot(engine::SceneObject& m, Vector2 at, float d) {
    Piece(m, Sprite::Disc(Color::White()), Ink, at, {d, d});
}

void Bar(engine::SceneObject& m, Vector2 at, Vector2 size, float degrees = 0) {
    Piece(m, Sprite::RoundBar(Color::White()), Ink, at, size, degrees);
}

}  // namespace

void AddCornerMark(engine::SceneObject& root, std::string_view name, Vector2 square) {
    if (name.empty()) return;
    auto& mark = root.scene().CreateObject("Mark", &root);
    // In the top left corner, clear of the rounded edge.
    mark.localPosition = {-square.x / 2 + 1.35f * Unit, square.y / 2 - 1.35f * Unit, -0.02f};
    // On a square 0.9 cells wide the centre lies 0.1485 cells in from each edge and the radius is
    // 0.1265, which leaves a gap of 0.022. This disc is drawn before the name is tested, so an
    // unknown name still shows a blank badge.
    Piece(mark, Sprite::Disc(Color::White()), Color::White(), {0, 0}, {2.3f, 2.3f}, 0, MarkOrder);
    if (name == "dot") {
        Dot(mark, {0, 0}, 1.1f);
    } else if (name == "ring") {
        Dot(mark, {0, 0}, 1.5f);
        // The white disc covers the middle of the dark one, leaving a band (1.5 - 0.75) / 2 =
        // 0.375 units thick.
        Piece(mark, Sprite::Disc(Color::White()), Color::White(), {0, 0}, {0.75f, 0.75f}, 0, MarkOrder + 2);
    } else if (name == "square") {
        Piece(mark, Sprite::Box(Color::White(), 0.12f), Ink, {0, 0}, {1.2f, 1.2f});
    } else if (name == "diamond") {
        Piece(mark, Sprite::Box(Color::White(), 0.12f), Ink, {0, 0}, {1.05f, 1.05f}, 45);
    } else if (name == "plus") {
        Bar(mark, {0, 0}, {1.6f, 0.42f});
        Bar(mark, {0, 0}, {1.6f, 0.42f}, 90);
    } else if (name == "cross") {
        Bar(mark, {0, 0}, {1.6f, 0.42f}, 45);
        Bar(mark, {0, 0}, {1.6f, 0.42f}, -45);
    } else if (name == "bar") {
        Bar(mark, {0, 0}, {1.7f, 0.5f});
    } else if (name == "pillar") {
        Bar(mark, {0, 0}, {1.7f, 0.5f}, 90);
    } else if (name == "twoDots") {
        // The centres are 0.9 apart and each dot is 0.7 wide, so a gap of 0.2 keeps them two
        // separate dots.
        Dot(mark, {-0.45f, 0}, 0.7f);
        Dot(mark, {0.45f, 0}, 0.7f);
    } else if (name == "threeDots") {
        Dot(mark, {-0.5f, -0.3f}, 0.55f);
        Dot(mark, {0.5f, -0.3f}, 0.55f);
        Dot(mark, {0, 0.45f}, 0.55f);
    } else if (name == "twoBars") {
        Bar(mark, {0, 0.32f}, {1.6f, 0.36f});
        Bar(mark, {0, -0.32f}, {1.6f, 0.36f});
    }
}

}  // namespace tumbleton
