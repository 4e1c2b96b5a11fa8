#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DiscStrip.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace tumbleton;

namespace {

using namespace engine;

// A board as the round draws one: 7 x 7 squares, then a face on each (two pictures taking turns, as
// emoji on two atlas pages do; some turned), and a stack of three in one corner where each covers the
// one below, whose order must stay as it is.
void BuildBoard(Scene& s) {
    s.CreateObject("Main Camera").AddComponent<Camera>().background = Color::Hex(0x8fd3ff);
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const auto add = [&](const std::string& name, Vector2 at, float side, Sprite sprite, float angle) {
        auto& object = s.CreateObject(name, &canvas);
        object.localPosition = {at.x, at.y, 0};
        object.localRotation = angle;
        auto& image = object.AddComponent<Image>();
        image.size = {side, side};
        image.sprite = std::move(sprite);
        image.color.a = 0.85f;  // blended onto what is below
        return &object;
    };
    for (int cell = 0; cell < 49; ++cell) {
        const Vector2 at{120 + 80.f * (cell % 7), 400 + 80.f * (cell / 7)};
        add("Square" + std::to_string(cell), at, 72, Sprite::Box(Color::Hex(0xf3c6a0), 0.25f), 0);
    }
    for (int cell = 0; cell < 49; ++cell) {
        const Vector2 at{120 + 80.f * (cell % 7), 400 + 80.f * (cell / 7)};
        const Sprite face =
            cell % 2 ? Sprite::Disc(Color::Hex(0xd84a3a)) : Sprite::Box(Color::Hex(0x5aa03c), 0.5f);
        add("Face" + std::to_string(cell), at, cell % 2 ? 48 : 52, face, cell % 5 == 0 ? 12.f : 0.f);
    }
    add("StackLow", {600, 200}, 90, Sprite::Box(Color::Hex(0x3050c0), 0.2f), 0);
    add("StackMiddle", {630, 220}, 60, Sprite::Disc(Color::Hex(0xffe27a)), 0);
    add("StackHigh", {650, 240}, 90, Sprite::Box(Color::Hex(0xc03050), 0.2f), 0);
}

class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Renderer::UseOffscreen();
        InstallSystems();
        Engine::RegisterScene("Board", BuildBoard);
        Engine::LoadScene("Board");
        Engine::Tick();
        scene = Engine::ActiveScene();
        Renderer::DrawFrame(*scene);  // binds the painter to the off-screen picture
        painter = Renderer::painter();
        ASSERT_NE(painter, nullptr);
    }
    void TearDown() override { Renderer::DrawOffscreenAs(Renderer::Parts::Whole); }

    // The scene drawn whole, each call handed to SDL as it comes (`batched` false) or held back and sent
    // in runs; its pixels, and the runs SDL was handed.
    std::vector<uint8_t> DrawWhole(bool batched, int& batches) {
        const Letterbox box = Letterbox::Fit(720, 1280);
        painter->ExactPrints(true);  // every texture made before the draw, as on a GPU
        drawer.Fingerprint(*scene, box, *painter);
        painter->StartCounting();
        if (batched) painter->BeginBatch();
        EXPECT_EQ(painter->batching(), batched);
        drawer.Draw(*scene, box, *painter);
        painter->SubmitBatch();
        batches = painter->drawBatches();
        return Read();
    }
    std::vector<uint8_t> Read() {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(Renderer::CaptureRgb(rgb, w, h));
        return rgb;
    }

    harness::TestCore core;
    Scene* scene = nullptr;
    Painter* painter = nullptr;
    SceneDrawer drawer;
};

TEST_F(BatchTest, ABoardSentInRunsLooksExactlyAsOneSentCallByCallInAQuarterOfTheDraws) {
    int oneByOne = 0, inRuns = 0;
    const std::vector<uint8_t> plain = DrawWhole(false, oneByOne);
    const std::vector<uint8_t> batched = DrawWhole(true, inRuns);
    EXPECT_TRUE(plain == batched) << "the runs changed the picture";
    // Squares one run, each face picture one run (the turned ones too), the stack three, the clear.
    EXPECT_GE(oneByOne, 52);
    EXPECT_LE(inRuns, oneByOne / 4) << inRuns << " runs against " << oneByOne;

    // The stack keeps its order: the high box is over the disc, which is over the low box.
    scene->Find("StackHigh")->SetActive(false);
    int ignored = 0;
    EXPECT_FALSE(DrawWhole(true, ignored) == batched) << "the stack's top box is drawn";
}

// Faces that move every frame, drawn by their changed parts straight into the picture and through a kept
// texture: the parts are walked once, share their runs, and every frame is what a whole frame sent call
// by call shows.
TEST_F(BatchTest, AFrameDrawnByItsChangedPartsInRunsLooksAsOneDrawnWholeCallByCall) {
    using P = Renderer::Parts;
    for (const P parts : {P::Direct, P::ThroughTexture}) {
        Renderer::DrawOffscreenAs(parts);
        const auto show = [&](int frame) {
            for (int cell = 0; cell < 49; cell += 3) {
                SceneObject& face = *scene->Find("Face" + std::to_string(cell));
                face.localPosition.y =
                    400 + 80.f * static_cast<float>(cell / 7) - static_cast<float>((frame + cell) % 9);
            }
        };
        for (int frame = 0; frame < 12; ++frame) {
            show(frame);
            ASSERT_TRUE(Renderer::DrawFrameIfChanged(*scene)) << frame;
            const std::vector<uint8_t> parted = Read();
            const int batches = painter->drawBatches(), calls = painter->drawCalls();
            if (frame > 0) {
                EXPECT_GT(Renderer::lastDrawnRects(), 2u) << frame;
                // The parts' fills are one run and the moving faces lie wholly in the parts: fewer runs
                // than calls, though the squares cut by the parts' edges each need a clip of their own.
                EXPECT_LT(batches * 3, calls * 2)
                    << "frame " << frame << ": " << batches << " runs of " << calls;
            }
            int whole = 0;
            EXPECT_TRUE(parted == DrawWhole(false, whole))
                << "frame " << frame << ", through a texture " << (parts == P::ThroughTexture);
        }
    }
}

}  // namespace

// A small disc copied from the strip of them has the very pixels of one copied from its own texture,
// at every size it is drawn at, scaled a little, tinted and blended.
TEST(DiscStripTest, ASmallDiscFromTheStripLooksExactlyAsOneFromItsOwnTexture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        ShapeCache shapes;
        DiscStrip strip;
        const auto draw = [&](SDL_Texture* texture, const SDL_Rect* cell, const SDL_FRect& to) {
            SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
            SDL_RenderClear(renderer);
            SDL_SetTextureColorMod(texture, 250, 200, 90);
            SDL_SetTextureAlphaMod(texture, 190);
            SDL_RenderCopyF(renderer, texture, cell, &to);
            SDL_RenderFlush(renderer);
            const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
            return std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(surface->pitch) * surface->h);
        };
        for (int side = 1; side <= DiscStrip::MaxSide; ++side)
            for (const float drawn : {side - 0.6f, side - 0.2f, static_cast<float>(side)}) {
                if (drawn <= 0) continue;
                // Placed on whole pixels as the painter places an unturned copy.
                const SDL_FRect to{7, 5, std::trunc(7 + drawn) - 7, std::trunc(5 + drawn) - 5};
                if (to.w <= 0) continue;
                SDL_Texture* own = shapes.Get(renderer, ShapeCache::Outline::Ellipse, drawn, drawn, 0, 0, 1);
                ASSERT_NE(own, nullptr);
                const SDL_Rect cell = DiscStrip::Cell(ShapeCache::Bucket(drawn));
                EXPECT_TRUE(draw(own, nullptr, to) == draw(strip.Get(renderer), &cell, to))
                    << "a disc of " << side << " drawn " << drawn << " across";
            }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
