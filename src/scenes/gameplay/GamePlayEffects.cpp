// The effects part of the "GamePlay" scene: what the animal tiles show when they fire (the flying birds,
// the running bunny, the puppy's jump), the four power-up items with their animations, the item handler
// and the sparkle trail under the finger. Built after the board, whose animal templates it completes.
//
// Index: animal parts (FlyingBirdTemplate, AddRunningBunny, AddPuppyAnimation, CompleteAnimalTemplates)
//        -> items (BuildCar, BuildBottle, BuildScythe, BuildScarecrow) -> trail (BuildFingerTrail).

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "art/ScreenArt.h"
#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BoardGeometry.h"
#include "board/BoardManager.h"
#include "board/SpecialBlock.h"
#include "effects/BirdEffect.h"
#include "effects/Bottle.h"
#include "effects/BunnyAniControl.h"
#include "effects/CarController.h"
#include "effects/ItemEffect.h"
#include "effects/MouseFollow.h"
#include "effects/PuppyAniControl.h"
#include "effects/RainBowFinish.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "menus/GamePlayControls.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace tumbleton {

namespace {
using engine::AnimProperty;
using engine::Color;

// Above the tiles' faces (0 to 3), below the HUD canvas.
constexpr int AnimalOrder = 5;
constexpr int ItemOrder = 7;
constexpr int FlyerOrder = 8;

engine::SpriteRenderer& AddEmoji(engine::SceneObject& object, const char* emoji, const char* letters,
                                 Color fallback, float size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite::Emoji(emoji, letters, fallback);
    renderer.size = {size, size};
    renderer.sortingOrder = order;
    return renderer;
}

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// ---------------------------------------------------------------------------------------------------------
// Animal parts

// A bird that flaps as it glides down to its tile.
engine::Template FlyingBirdTemplate() {
    return engine::Template{"FlyingBird", [](engine::SceneObject& root) {
                                AddEmoji(root, "🐦", "B", Color::Hex(0x45a6e6), CellSize * 0.7f, FlyerOrder);
                                root.AddComponent<BirdEffect>();
                                auto flap = Clip("Flap", 0.24f, true);
                                flap->Track("", AnimProperty::ScaleY, {{0, 1}, {0.12f, 0.72f}, {0.24f, 1}});
                                flap->Track("", AnimProperty::Rotation, {{0, -8}, {0.12f, 8}, {0.24f, -8}});
                                ScreenArt::PlayOneClip(root, std::move(flap));
                            }};
}

// The bunny that runs along the row; it hides itself until its tile fires.
void AddRunningBunny(engine::SceneObject& tile) {
    auto& runner = tile.scene().CreateObject("RunningBunny", &tile);
    runner.localPosition = {0, 0, -0.5f};
    AddEmoji(runner, "🐇", "Bu", Color::Hex(0xe8e1dc), CellSize * 1.1f, AnimalOrder).flipX = true;
    runner.AddComponent<BunnyAniControl>();
    auto hop = Clip("Hop", 0.2f, true);
    hop->Track("Dust", AnimProperty::Alpha, {{0, 0.6f}, {0.2f, 0}});
    hop->Track("Dust", AnimProperty::ScaleXY, {{0, 0.4f}, {0.2f, 1}});
    ScreenArt::PlayOneClip(runner, std::move(hop));
    auto& dust = tile.scene().CreateObject("Dust", &runner);
    dust.localPosition = {-0.4f, -0.3f, 0};
    AddEmoji(dust, "💨", "~", Color::Hex(0xdddddd), CellSize * 0.5f, AnimalOrder);
}

// The glow under the jumping puppy: each time the jump is shown it covers the cells of the puppy's
// 3 x 3 square that lie on the board, so at an edge or a corner it does not hang off the board.
class PuppyArea final : public engine::Component {
public:
    void OnEnable() override {
        const BoardManager* board = BoardManager::instance.Get();
        const engine::SceneObject* jump = gameObject().parent();
        const Block* puppy = jump && jump->parent() ? jump->parent()->GetComponent<Block>() : nullptr;
        auto* glow = GetComponent<engine::SpriteRenderer>();
        if (!board || !puppy || !glow) return;
        const int row0 = std::max(puppy->y - 1, 0), row1 = std::min(puppy->y + 1, board->width - 1);
        const int col0 = std::max(puppy->x - 1, 0), col1 = std::min(puppy->x + 1, board->height - 1);
        const engine::Vector2 low = board->ToScreen(row0, col0), high = board->ToScreen(row1, col1);
        const engine::Vector2 centre = (low + high) * 0.5f - board->ToScreen(puppy->y, puppy->x);
        gameObject().localPosition = {centre.x, centre.y, gameObject().localPosition.z};
        glow->size = {high.x - low.x + CellSize, high.y - low.y + CellSize};
    }
};

// The puppy's jump: it leaps, barks over its 3 x 3 square and lands; the square's glow marks the area.
// The two Count events (mid-leap and on landing) end the effect.
void AddPuppyAnimation(engine::SceneObject& tile) {
    auto& jump = tile.scene().CreateObject("PuppyAnimation", &tile);
    jump.localPosition = {0, 0, -0.5f};
    jump.AddComponent<PuppyAniControl>();
    auto& glow = tile.scene().CreateObject("Area", &jump);
    auto& square = glow.AddComponent<engine::SpriteRenderer>();
    square.sprite = engine::Sprite::Box(Palette::AccentGold, 0.12f);
    square.size = {CellSize * 3, CellSize * 3};
    square.sortingOrder = AnimalOrder - 1;
    glow.AddComponent<PuppyArea>();
    auto& puppy = tile.scene().CreateObject("Puppy", &jump);
    AddEmoji(puppy, "🐶", "Pp", Color::Hex(0xb07a4f), CellSize * 0.9f, AnimalOrder);

    auto clip = Clip("Jump", 0.9f, false);
    clip->Track("Puppy", AnimProperty::PositionY, {{0, 0}, {0.35f, 0.7f}, {0.7f, 0}, {0.9f, 0}});
    clip->Track("Puppy", AnimProperty::ScaleXY, {{0, 1}, {0.35f, 1.5f}, {0.7f, 1}, {0.8f, 1.2f}, {0.9f, 1}});
    clip->Track("Area", AnimProperty::Alpha, {{0, 0}, {0.35f, 0.55f}, {0.9f, 0.2f}});
    clip->AddEvent(0.35f, "Count").AddEvent(0.7f, "Count");
    ScreenArt::PlayOneClip(jump, std::move(clip));
    jump.SetActive(false);  // shown when the puppy fires
}

void AddAnimalParts(engine::SceneObject& tile, BlockType type) {
    switch (type) {
        case BlockType::Bird:
            if (auto* bird = tile.GetComponent<SpecialBlock>()) bird->effectPrefab = FlyingBirdTemplate();
            break;
        case BlockType::Bunny:
            AddRunningBunny(tile);
            break;
        case BlockType::Puppy:
            AddPuppyAnimation(tile);
            break;
        default:
            break;
    }
}

// The board's animal templates make the tile itself; each gets its effect's parts added here.
void CompleteAnimalTemplates(engine::Scene& scene) {
    auto* maker = scene.FindObjectOfType<BlockMaker>();
    if (!maker) return;
    for (BlockTemplate& animal : maker->specialBlocks) {
        if (!animal) continue;
        auto tile = std::move(animal.prefab.build);
        animal.prefab.build = [tile = std::move(tile), type = animal.type](engine::SceneObject& root) {
            tile(root);
            AddAnimalParts(root, type);
        };
    }
}

// ---------------------------------------------------------------------------------------------------------
// Items

// The tractor drives its row from left to right, rocking a little.
void BuildCar(engine::Scene& scene) {
    auto& car = scene.CreateObject(GamePlayControls::CAR);
    car.localPosition = {0, 0, -2};
    auto& body = scene.CreateObject("Body", &car);
    AddEmoji(body, "🚜", "Tr", Color::Hex(0x4caf50), CellSize * 1.2f, ItemOrder).flipX = true;
    auto rock = Clip("Drive", 0.3f, true);
    rock->Track("Body", AnimProperty::Rotation, {{0, -4}, {0.15f, 4}, {0.3f, -4}});
    rock->Track("Body", AnimProperty::PositionY, {{0, 0}, {0.15f, 0.05f}, {0.3f, 0}});
    ScreenArt::PlayOneClip(car, std::move(rock));
    car.AddComponent<CarController>();
}

// The rainbow's bands, outside in, and how it is drawn: each band is a ring of short boxes laid along a
// half circle over the board, so the arc stays crisp at any size.
constexpr Color RainbowBands[] = {Color::Hex(0xf4433c), Color::Hex(0xff9a1f), Color::Hex(0xffe03a),
                                  Color::Hex(0x5cc64a), Color::Hex(0x3aa6f0), Color::Hex(0x8a5ad8)};
constexpr int RainbowSteps = 24;                // boxes per band, left foot to right foot
constexpr float RainbowOuter = 3.05f;           // outer radius, world units
constexpr float RainbowBand = 0.2f;             // width of one band
constexpr float RainbowFootY = -1.1f;           // the arc's centre below the board's centre
constexpr float RainbowSweep[] = {0.1f, 0.7f};  // the arc is drawn from the bottle across, in seconds
constexpr float RainbowFade[] = {1.3f, 1.6f};   // and fades at the end
constexpr float Pi = 3.14159265f;

// Adds the arc's boxes under `rainbow` and, to `clip`, the track that lights each box in turn.
void AddRainbowArc(engine::SceneObject& rainbow, engine::AnimationClip& clip) {
    engine::Scene& scene = rainbow.scene();
    for (int step = 0; step < RainbowSteps; ++step) {
        const float along = (static_cast<float>(step) + 0.5f) / RainbowSteps;  // 0 at the left foot
        const float angle = Pi * (1 - along);
        const float shown = RainbowSweep[0] + (RainbowSweep[1] - RainbowSweep[0]) * along;
        const std::string name = "Arc" + std::to_string(step);
        auto& piece = scene.CreateObject(name, &rainbow);
        int band = 0;
        for (Color colour : RainbowBands) {
            const float radius = RainbowOuter - RainbowBand * (static_cast<float>(band) + 0.5f);
            const std::string bandName = "B" + std::to_string(band++);
            auto& box = scene.CreateObject(bandName, &piece);
            box.localPosition = {radius * std::cos(angle), RainbowFootY + radius * std::sin(angle), 0};
            box.localRotation = angle * 180 / Pi + 90;
            auto& sprite = box.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = engine::Sprite::Box(colour, 0.05f);
            sprite.color = Color{1, 1, 1, 0};
            // A little longer than its share of the arc, so neighbouring boxes overlap without a seam.
            sprite.size = {radius * Pi / RainbowSteps + 0.04f, RainbowBand + 0.01f};
            sprite.sortingOrder = ItemOrder;
            clip.Track(name + "/" + bandName, AnimProperty::Alpha,
                       {{0, 0}, {shown, 0}, {shown + 0.06f, 1}, {RainbowFade[0], 1}, {RainbowFade[1], 0}});
        }
    }
}

// The bottle pops at the rainbow's left foot and the rainbow is drawn across the board from it; the
// rainbow's last frame ends the effect.
void BuildBottle(engine::Scene& scene, engine::Vector3 boardCentre) {
    auto& rainbow = scene.CreateObject(GamePlayControls::BOTTLE);
    rainbow.localPosition = {boardCentre.x, boardCentre.y, -2};
    auto& bottle = rainbow.AddComponent<Bottle>();
    rainbow.AddComponent<RainBowFinish>();

    auto grow = Clip("Rainbow", RainbowFade[1], false);
    AddRainbowArc(rainbow, *grow);
    auto& glass = scene.CreateObject("Glass", &rainbow);
    const float foot = RainbowOuter - RainbowBand * 3;
    glass.localPosition = {-foot, RainbowFootY - 0.55f, 0};
    AddEmoji(glass, "🍾", "Bo", Color::Hex(0x2e7d32), CellSize * 1.3f, ItemOrder + 1);
    grow->Track("Glass", AnimProperty::Rotation, {{0, 0}, {0.2f, -25}, {0.4f, 15}, {0.6f, 0}});
    grow->Track("Glass", AnimProperty::Alpha, {{0, 1}, {RainbowFade[0], 1}, {RainbowFade[1], 0}});
    grow->AddEvent(RainbowFade[1], "Finish");
    bottle.rainbow = &ScreenArt::PlayOneClip(rainbow, std::move(grow));
}

// The scythe swings through an arc over its square, twice; each pass sends a Count event.
void BuildScythe(engine::Scene& scene) {
    auto& holder = scene.CreateObject(GamePlayControls::SCYTHE);
    holder.localPosition = {0, 0, -2};
    holder.AddComponent<Scythe>();
    auto& blade = scene.CreateObject("Blade", &holder);
    AddEmoji(blade, "🌾", "Sc", Color::Hex(0xd9b44a), CellSize * 1.6f, ItemOrder);
    auto sweep = Clip("Sweep", 1.2f, false);
    sweep->Track("Blade", AnimProperty::Rotation,
                 {{0, 70}, {0.5f, -70}, {0.6f, -70}, {1.1f, 70}, {1.2f, 70}});
    sweep->Track("Blade", AnimProperty::PositionX,
                 {{0, -0.9f}, {0.25f, 0}, {0.5f, 0.9f}, {0.85f, 0}, {1.1f, -0.9f}});
    sweep->Track("Blade", AnimProperty::PositionY,
                 {{0, 0.3f}, {0.25f, 0.8f}, {0.5f, 0.3f}, {0.85f, 0.8f}, {1.1f, 0.3f}});
    sweep->AddEvent(0.5f, "Count").AddEvent(1.1f, "Count");
    ScreenArt::PlayOneClip(holder, std::move(sweep));
}

// The scarecrow pops up beside its cell, waves, and its last frame ends the effect.
void BuildScarecrow(engine::Scene& scene) {
    auto& holder = scene.CreateObject(GamePlayControls::SCARESROW);
    holder.localPosition = {0, 0, -3};
    holder.AddComponent<Scaresrow>();
    auto& figure = scene.CreateObject("Figure", &holder);
    AddEmoji(figure, "🧑‍🌾", "Sw", Color::Hex(0xc08a3e), CellSize * 1.5f, ItemOrder);
    auto wave = Clip("Wave", 1.4f, false);
    wave->Track("Figure", AnimProperty::ScaleXY,
                {{0, 0}, {0.25f, 1.15f}, {0.35f, 1}, {1.2f, 1}, {1.4f, 0.2f}});
    wave->Track("Figure", AnimProperty::Rotation,
                {{0.35f, 0}, {0.55f, 12}, {0.75f, -12}, {0.95f, 12}, {1.15f, 0}});
    wave->AddEvent(1.4f, "Finish");
    ScreenArt::PlayOneClip(holder, std::move(wave));
}

// ---------------------------------------------------------------------------------------------------------
// Finger trail

void BuildFingerTrail(engine::Scene& scene) {
    auto& trail = scene.CreateObject("FingerTrail");
    auto& sparkle = trail.AddComponent<engine::ParticleEmitter>();
    sparkle.sprite = engine::Sprite::Disc(Color::White());
    sparkle.color = Color::Hex(0xfff3b0, 0.95f);
    sparkle.ratePerSecond = 120;
    sparkle.lifetime = 0.6f;
    sparkle.startSize = 0.36f;
    sparkle.speed = 0.5f;
    sparkle.sortingOrder = FlyerOrder + 1;
    sparkle.decorative = true;
    trail.AddComponent<MouseFollow>().effect = &sparkle;
}
}  // namespace

void BuildGamePlayEffects(GamePlayContext& context) {
    engine::Scene& scene = context.scene;
    engine::Animator::InstallSystem();
    CompleteAnimalTemplates(scene);
    scene.CreateObject("ItemEffect").AddComponent<ItemEffect>();
    BuildCar(scene);
    const engine::Vector3 boardCentre = context.boardGame ? context.boardGame->position() : engine::Vector3{};
    BuildBottle(scene, boardCentre);
    BuildScythe(scene);
    BuildScarecrow(scene);
    BuildFingerTrail(scene);
}

}  // namespace tumbleton
