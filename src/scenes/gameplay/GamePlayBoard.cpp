// The board part of the "GamePlay" scene: the board panel with its grid, the board itself with its move
// search, the tile factory with its three template lists, the input handler and the connector pool.

#include "art/Palette.h"
#include "board/BlockMaker.h"
#include "board/BoardAssets.h"
#include "board/BoardGeometry.h"
#include "board/BoardManager.h"
#include "board/EventController.h"
#include "board/LineRenderPooling.h"
#include "board/SuggestionMove.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "scenes/templates/BlockTemplates.h"

namespace tumbleton {

namespace {
// The centre of the middle cell: a little below the middle of the screen, under the HUD.
constexpr engine::Vector3 BoardCentre{0, -1.1f, 0};
constexpr int PanelOrder = -2;
constexpr int GridOrder = -1;

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, engine::Sprite sprite, engine::Vector2 size,
                                  int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// The soil-brown panel under the tiles, with faint lines between the cells.
void BuildPanel(engine::Scene& scene, engine::SceneObject& board) {
    constexpr float Span = CellSize * BoardSide;
    auto& panel = scene.CreateObject("Panel", &board);
    panel.localPosition = {0, 0, 1};
    AddSprite(panel, engine::Sprite::Box(Palette::Soil, 0.06f), {Span + 0.3f, Span + 0.3f}, PanelOrder);
    const engine::Color line{0.35f, 0.2f, 0.12f, 0.25f};
    for (int i = 1; i < BoardSide; ++i) {
        const float at = CellSize * (static_cast<float>(i) - BoardSide / 2.0f);
        auto& vertical = scene.CreateObject("GridLine", &panel);
        vertical.localPosition = {at, 0, 0};
        AddSprite(vertical, engine::Sprite::Box(line, 0), {0.02f, Span}, GridOrder);
        auto& horizontal = scene.CreateObject("GridLine", &panel);
        horizontal.localPosition = {0, at, 0};
        AddSprite(horizontal, engine::Sprite::Box(line, 0), {Span, 0.02f}, GridOrder);
    }
}
}  // namespace

void BuildGamePlayBoard(GamePlayContext& context) {
    engine::Scene& scene = context.scene;
    // Tiles fade by animation and jump away by physics.
    engine::Animator::InstallSystem();
    engine::Body2D::InstallSystem();

    const tumbleton::BoardAssets& assets = tumbleton::BoardAssets::Shared();

    auto& board = scene.CreateObject("BoardGame");
    board.localPosition = BoardCentre;
    BuildPanel(scene, board);
    board.AddComponent<BoardManager>();
    board.AddComponent<SuggestionMove>();
    context.boardGame = &board;

    auto& maker = scene.CreateObject("BlockMaker").AddComponent<BlockMaker>();
    maker.listBlocks = MakeBlockTemplates(assets.listBlocks, assets);
    maker.specialBlocks = MakeBlockTemplates(assets.specialBlocks, assets);
    maker.listRuntimeBlock = MakeBlockTemplates(assets.listRuntimeBlock, assets);

    scene.CreateObject("EventController").AddComponent<EventController>();

    auto& pool = scene.CreateObject("LineRenderPooling").AddComponent<LineRenderPooling>();
    pool.pooledAmount = assets.pooledAmount;
    pool.renderPrefab = MakeConnectorTemplate();
}

}  // namespace tumbleton
