/*
 * Builds a headless board scene object by object and gives tests short ways to fill it, start play
 * and read its state back. SetUp creates the harness and then the board driver, Load registers the
 * scene under its options, boots it and steps one tick, and Draw or Play lays the tiles after
 * that. The readers of the board go through the singletons of the loaded scene, so Load has to
 * come before them.
 */
#include "board/BoardScene.h"

#include "board/EventController.h"
#include "effects/ItemEffect.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "profile/Attributes.h"
#include "scenes/templates/BlockTemplates.h"
#include "sound/SoundBank.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

namespace {
int ScoreOf(BlockType type) {
    return Block::IsSpecialBlock(type) ? 1000 : 500;
}

std::vector<BlockTemplate> Templates(const std::vector<BlockType>& kinds) {
    std::vector<BlockTemplate> list;
    for (BlockType kind : kinds) list.push_back(MakeBlockTemplate(kind, ScoreOf(kind)));
    return list;
}
}  // namespace

void BoardScene::SetUp() {
    game.emplace(harness::Options{.seed = 20261223});
    // The driver is built on the harness, so the harness has to exist first; TearDown drops the
    // two in reverse order.
    cells.emplace(*game);
    Attributes::SetEffect(Attributes::IS_ON);  // a fresh profile starts with effects off
}

void BoardScene::TearDown() {
    cells.reset();
    game.reset();
}

void BoardScene::Load(BoardSceneOptions options) {
    // The options are captured by value, so the builder has its own copy whenever the engine runs
    // it.
    engine::Engine::RegisterScene("BoardTest", [options](engine::Scene& scene) {
        auto& camera = scene.CreateObject("Main Camera");
        camera.localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>();
        CreateSoundManager(scene);
        scene.CreateObject("GameManager").AddComponent<GameManager>().gameState = GameState::EFFECT;
        auto& boardObject = scene.CreateObject("BoardGame");
        boardObject.localPosition = {0, -1, 0};
        boardObject.AddComponent<BoardManager>();
        boardObject.AddComponent<SuggestionMove>();
        auto& factory = scene.CreateObject("BlockMaker").AddComponent<BlockMaker>();
        factory.listBlocks = Templates(options.pool);
        factory.specialBlocks = Templates({BlockType::Bird, BlockType::Bunny, BlockType::Puppy});
        // Every kind can be laid onto a test board, whatever the pool holds.
        using enum BlockType;
        factory.listRuntimeBlock = Templates(
            {Pumpkin, Pineapple, Eggplant, Corn, Chili, Apple, Carrot, Strawberry, Tomato, Purpleonion, Sun});
        scene.CreateObject("EventController").AddComponent<EventController>();
        scene.CreateObject("ItemEffect").AddComponent<ItemEffect>();
        auto& connectors = scene.CreateObject("LineRenderPooling").AddComponent<LineRenderPooling>();
        connectors.pooledAmount = options.pooledAmount;
        connectors.renderPrefab = MakeConnectorTemplate();
    });
    game->Boot("BoardTest");
    Tick();
}

Block& BoardScene::At(int row, int col) const {
    Block* block = board().GetBlock(row, col);
    EXPECT_NE(block, nullptr) << "no tile at row " << row << ", column " << col;
    return *block;
}

std::string BoardScene::PathLetters() const {
    std::string letters;
    // A path entry whose tile is gone becomes '-', so the string keeps one letter for each entry.
    for (const auto& tile : board().path) letters += tile ? harness::BoardDriver::LetterOf(tile->type) : '-';
    return letters;
}

bool BoardScene::Voiced(BLOCKSOUND voice) {
    SoundManager* sound = SoundManager::instance.Get();
    // The one source can be sounding another voice, so the clip has to match as well as be
    // playing.
    return sound && sound->blockSound && sound->blockSound->clip == SoundBank::Get().Clip(voice) &&
           sound->blockSound->isPlaying();
}

bool BoardScene::Playing(SFX cue) {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound) return false;
    const auto clip = SoundBank::Get().Clip(cue);
    // A cue counts on either effect source, even while the other one is busy with a different
    // clip.
    for (const auto* source : {&sound->sfx, &sound->secondarySfx})
        if (*source && (*source)->clip == clip && (*source)->isPlaying()) return true;
    return false;
}

void BoardScene::Play(const std::vector<std::string>& rows) {
    Draw(rows);
    // This has to be checked before the state changes, because entering PLAYING fills a board with
    // gaps and would hide an incomplete drawing.
    EXPECT_FALSE(board().IsEmptyBoardGameStatus()) << "lay all 49 cells before play starts";
    SetState(GameState::PLAYING);
}

}  // namespace tumbleton
