#include "board/BoardScene.h"

#include <array>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Body2D.h"
#include "profile/PersistentState.h"
#include "scenes/templates/BlockTemplates.h"

namespace {
constexpr std::array<std::pair<char, BlockType>, 14> Alphabet{{
    {'A', BlockType::Apple},      {'C', BlockType::Carrot},     {'K', BlockType::Corn},
    {'I', BlockType::Pineapple},  {'U', BlockType::Pumpkin},    {'W', BlockType::Strawberry},
    {'T', BlockType::Tomato},     {'E', BlockType::Eggplant},   {'H', BlockType::Chili},
    {'O', BlockType::Purpleonion}, {'S', BlockType::Sun},       {'B', BlockType::Bird},
    {'N', BlockType::Bunny},      {'P', BlockType::Puppy},
}};

int ScoreOf(BlockType type) { return Block::IsSpecialBlock(type) ? 1000 : 500; }

std::vector<BlockTemplate> Templates(const std::vector<BlockType>& kinds) {
    std::vector<BlockTemplate> list;
    for (BlockType kind : kinds) list.push_back(MakeBlockTemplate(kind, ScoreOf(kind)));
    return list;
}
}  // namespace

void BoardScene::SetUp() {
    folder.emplace();
    ResetPersistentState();
    engine::Engine::Shutdown(true);
    engine::Time::Reset();
    engine::Log::Clear();
    engine::Random::Seed(20261223);
    Block::observers.clear();
    Block::numBlock = 0;
    Block::numHandled = -1;
}

void BoardScene::TearDown() {
    engine::Engine::Shutdown(true);
    Block::observers.clear();
    ResetPersistentState();
    folder.reset();
}

void BoardScene::Load(BoardSceneOptions options) {
    engine::Animator::InstallSystem();
    engine::Body2D::InstallSystem();
    engine::Engine::RegisterScene("BoardTest", [options](engine::Scene& scene) {
        scene.CreateObject("GameManager").AddComponent<GameManager>().gameState = GameState::EFFECT;
        auto& boardObject = scene.CreateObject("BoardGame");
        boardObject.AddComponent<BoardManager>();
        if (options.withSuggestionMove) boardObject.AddComponent<SuggestionMove>();
        auto& factory = scene.CreateObject("BlockMaker").AddComponent<BlockMaker>();
        factory.listBlocks = Templates(options.pool);
        factory.specialBlocks = Templates({BlockType::Bird, BlockType::Bunny, BlockType::Puppy});
        // Every kind can be drawn onto a test board, whatever the pool holds.
        using enum BlockType;
        factory.listRuntimeBlock =
            Templates({Pumpkin, Pineapple, Eggplant, Corn, Chili, Apple, Carrot, Strawberry, Tomato, Purpleonion, Sun});
        auto& connectors = scene.CreateObject("LineRenderPooling").AddComponent<LineRenderPooling>();
        connectors.pooledAmount = options.pooledAmount;
        connectors.renderPrefab = MakeConnectorTemplate();
    });
    engine::Engine::LoadScene("BoardTest");
    Tick();
}

void BoardScene::Draw(std::initializer_list<std::string_view> rows) {
    int row = static_cast<int>(rows.size()) - 1;
    for (std::string_view line : rows) {
        for (int col = 0; col < static_cast<int>(line.size()); ++col)
            if (auto kind = KindOf(line[static_cast<size_t>(col)])) board().CreateRandomBlock(row, col, *kind);
        --row;
    }
}

std::vector<std::string> BoardScene::Letters() const {
    std::vector<std::string> rows;
    for (int row = board().width - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < board().height; ++col) {
            const Block* block = board().GetBlock(row, col);
            line += block ? LetterOf(block->type) : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

void BoardScene::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick();
}

int BoardScene::TickUntilSettled(int limit) {
    for (int ticks = 0; ticks < limit; ++ticks) {
        bool moving = false;
        engine::Engine::ActiveScene()->ForEach<Block>([&moving](Block& b) { moving = moving || b.isMoving; });
        if (!moving) return ticks;
        Tick();
    }
    ADD_FAILURE() << "the board did not settle within " << limit << " ticks";
    return limit;
}

void BoardScene::SetState(GameState state) { game().SetGameState(state); }

Block& BoardScene::At(int row, int col) const {
    Block* block = board().GetBlock(row, col);
    EXPECT_NE(block, nullptr) << "no tile at row " << row << ", column " << col;
    return *block;
}

char BoardScene::LetterOf(BlockType type) {
    for (const auto& [letter, kind] : Alphabet)
        if (kind == type) return letter;
    return '?';
}

std::optional<BlockType> BoardScene::KindOf(char letter) {
    for (const auto& [symbol, kind] : Alphabet)
        if (symbol == letter) return kind;
    return std::nullopt;
}
