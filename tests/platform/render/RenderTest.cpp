#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DemoScene.h"
#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/NeedsFonts.h"
#include "platform/render/Painter.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace tumbleton;

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Pictures for a person to look at: written to $TUMBLETON_PICTURES when it is set.
void KeepPicture(const std::string& name) {
    // Without the variable nothing is written; with it, a picture that can't be saved fails the
    // test.
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        fs::create_directories(folder);
        EXPECT_TRUE(Renderer::SaveScreenshot(fs::path(folder) / name));
    }
}

struct Decoded {
    int width = 0, height = 0, bytesPerPixel = 0;
    size_t colours = 0;  // distinct colours in a sample of the picture
};

// Takes over the surface and frees it. A null surface, from a picture that did not load, gives all
// zeros, so the callers' size checks fail instead of crashing.
Decoded Decode(SDL_Surface* surface) {
    Decoded d;
    if (!surface) return d;
    d.width = surface->w;
    d.height = surface->h;
    d.bytesPerPixel = surface->format->BytesPerPixel;
    std::set<uint32_t> seen;
    // Every seventh pixel in both directions is enough to tell a drawn scene from a flat one: 103
    // x 183 samples for 720 x 1280.
    for (int y = 0; y < surface->h; y += 7)
        for (int x = 0; x < surface->w; x += 7) {
            Uint8 r, g, b;
            const auto* p =
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * d.bytesPerPixel;
            uint32_t raw = 0;
            // Copies only the bytes the pixel has. Reading four bytes from a 24-bit pixel would
            // take in its neighbour, and at the very end would run past the buffer.
            std::memcpy(&raw, p, std::min(d.bytesPerPixel, 4));
            SDL_GetRGB(raw, surface->format, &r, &g, &b);
            seen.insert((r << 16) | (g << 8) | b);
        }
    d.colours = seen.size();
    SDL_FreeSurface(surface);
    return d;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        Renderer::UseOffscreen();
        InstallSystems();
        // Has to come before LoadScene, which finds the scene by this name.
        demo::RegisterDemoScene("Demo");
        Engine::LoadScene("Demo");
    }
    // Runs ticks with drawing off, then one drawn tick, as a headless screenshot run does.
    static void RunAndDrawLast(int ticks) {
        // One tick fewer, because the drawn tick counts too: RunAndDrawLast(20) runs 19 without
        // drawing and 1 with it.
        harness::TestCore::Step(ticks - 1);
        Engine::SetDrawing(true);
        Engine::Tick();
        // Off again, so that later steps in the same test draw nothing unasked.
        Engine::SetDrawing(false);
    }
    // The test core's renderer reset brings back the off-screen target, the font paths and drawing off.
    harness::TestCore core;
    // Initialised from `core`, which must therefore be declared above it.
    const fs::path dir = core.folder.File("pictures");  // fresh and empty
};

TEST_F(RenderTest, AHeadlessScreenshotIsA720By1280RgbPngOfTheDrawnFrame) {
    RunAndDrawLast(20);
    const fs::path shot = dir / "shot.png";
    ASSERT_TRUE(Renderer::SaveScreenshot(shot));
    // Read back through SDL_image, so the file is judged by a decoder other than the code that
    // wrote it.
    const Decoded d = Decode(IMG_Load(shot.c_str()));
    EXPECT_EQ(d.width, 720);
    EXPECT_EQ(d.height, 1280);
    EXPECT_EQ(d.bytesPerPixel, 3) << "24-bit RGB, no alpha";
    EXPECT_GT(d.colours, 200u) << "a drawn scene, not a cleared target";
    EXPECT_TRUE(Log::Contains("Screenshot saved: " + shot.string()));
    // The atomic write leaves no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
    KeepPicture("demo.png");
}

// The PNG file SDL_image writes of a picture.
std::vector<uint8_t> SdlImagePng(std::vector<uint8_t> pixels, int w, int h, Uint32 format) {
    const int bytes = SDL_BYTESPERPIXEL(format);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, bytes * 8, w * bytes, format);
    const fs::path file = fs::temp_directory_path() / ("sdl-image-" + std::to_string(getpid()) + ".png");
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    fs::remove(file);
    return saved ? png : std::vector<uint8_t>{};
}

TEST_F(RenderTest, CapturePngInMemoryDecodesToTheSamePicture) {
    RunAndDrawLast(2);
    const std::vector<uint8_t> png = Renderer::CapturePng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    const Decoded d = Decode(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    EXPECT_EQ(d.width, 720);
    EXPECT_EQ(d.height, 1280);
    EXPECT_EQ(d.bytesPerPixel, 3);
    // Encoded from the off-screen frame row by row: the very file SDL_image writes of the whole picture.
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(Renderer::CaptureRgb(rgb, w, h));
    EXPECT_TRUE(png == SdlImagePng(rgb, w, h, SDL_PIXELFORMAT_RGB24));
    EXPECT_TRUE(PngEncoder::Encode(rgb, w, h) == png);
    // And so is an RGBA picture (the icons).
    std::vector<uint8_t> rgba(64 * 48 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 % 251);
    EXPECT_TRUE(PngEncoder::EncodeRgba(rgba, 64, 48) == SdlImagePng(rgba, 64, 48, SDL_PIXELFORMAT_RGBA32));
}

// M mutes the run; a small mark in the corner says so until M again.
TEST_F(RenderTest, AMutedRunShowsTheMutedSpeakerMarkInTheCornerUntilUnmuted) {
    const CanvasRect mark = SceneDrawer::MutedMark();
    const auto corner = [&mark] {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(Renderer::CaptureRgb(rgb, w, h));
        // The mark's edge, left of the speaker glyph: its dark disc, or the scene.
        const size_t at =
            (static_cast<size_t>(mark.top + mark.Height() / 2) * w + static_cast<size_t>(mark.left + 6)) * 3;
        return std::array<int, 3>{rgb[at], rgb[at + 1], rgb[at + 2]};
    };
    RunAndDrawLast(2);
    const std::array<int, 3> plain = corner();
    Input::QueueKey(Key::Mute);
    RunAndDrawLast(1);
    EXPECT_TRUE(AudioDevice::muted());
    const std::array<int, 3> muted = corner();
    EXPECT_NE(muted, plain);
    EXPECT_LT(muted[0] + muted[1] + muted[2], 200) << "a dark mark";
    KeepPicture("muted.png");
    Input::QueueKey(Key::Mute);
    RunAndDrawLast(1);
    EXPECT_FALSE(AudioDevice::muted());
    EXPECT_EQ(corner(), plain);
}

TEST_F(RenderTest, NothingIsDrawnUntilAPictureIsAskedFor) {
    // Counts are compared with this starting value, so frames drawn earlier do not matter.
    const uint64_t before = Renderer::framesDrawn();
    core.Step(30);
    EXPECT_EQ(Renderer::framesDrawn(), before);
    // The painter is made by the first drawn frame, which keeps runs without pictures free of its
    // cost.
    EXPECT_EQ(Renderer::painter(), nullptr) << "no fonts, atlas or textures were made";
    // Asking for a picture without a drawn frame draws the scene as it stands.
    EXPECT_FALSE(Renderer::CapturePng().empty());
    EXPECT_EQ(Renderer::framesDrawn(), before + 1);
}

TEST_F(RenderTest, AStillFrameIsNotDrawnAgainButEveryVisibleChangeIs) {
    Engine::RegisterScene("Still", [](Scene& s) {
        auto& root = s.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        auto& panel = s.CreateObject("Panel", &root);
        panel.localPosition = {360, 640, 0};
        panel.AddComponent<Image>().size = {400, 200};
        auto& text = s.CreateObject("Text", &panel);
        text.AddComponent<Label>().SetText("Score 10");
    });
    Engine::LoadScene("Still");
    Engine::Tick();
    Scene& scene = *Engine::ActiveScene();
    SceneObject& panel = *scene.Find("Panel");
    Label& label = *scene.Find("Text")->GetComponent<Label>();
    Image& image = *panel.GetComponent<Image>();

    EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene));
    EXPECT_FALSE(Renderer::DrawFrameIfChanged(scene));
    label.SetText("Score 10");  // set again, the same
    // What is compared is the resulting picture, not whether a setter was called.
    EXPECT_FALSE(Renderer::DrawFrameIfChanged(scene));

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes pile up; none is undone. The last two leave the scene alone, but a new target or
    // a lost screen holds no valid picture, so they need a redraw as well.
    const Change changes[] = {
        {"text", [&] { label.SetText("Score 11"); }},
        {"text colour", [&] { label.color.a = 0.5f; }},
        {"fill amount", [&] { image.fillAmount = 0.6f; }},
        {"position", [&] { panel.localPosition.y += 1; }},
        {"scale", [&] { panel.localScale.x = 1.1f; }},
        {"activity", [&] { scene.Find("Text")->SetActive(false); }},
        {"target size", [] { Renderer::UseOffscreen(540, 960); }},
        {"a lost screen", [] { Renderer::Invalidate(); }},
    };
    for (const Change& c : changes) {
        c.make();
        // Drawn once for the change, then not again: each drawn frame becomes the one the next is
        // compared with.
        EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene)) << c.what;
        EXPECT_FALSE(Renderer::DrawFrameIfChanged(scene)) << c.what;
    }
}

TEST_F(RenderTest, UnderAPopupsShadeOnlyThePopupAsksForARedraw) {
    Engine::RegisterScene("Paused", [](Scene& s) {
        s.CreateObject("Main Camera").AddComponent<Camera>();
        s.CreateObject("Tile").AddComponent<SpriteRenderer>().sprite = Sprite::Box(Color::White());
        auto& root = s.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        auto& shade = s.CreateObject("Blocker", &root);
        shade.localPosition = {CanvasWidth / 2, CanvasHeight / 2, 0};
        auto& image = shade.AddComponent<Image>();
        image.size = CanvasSize;
        image.color = Color::Hex(0x000000, 0.4f);
        // Together with the full canvas size this takes the world beneath out of the comparison.
        // The shade is only 40 % opaque, so the tile still shows through, yet its movement is not
        // worth a redraw.
        image.blocksWorld = true;
        s.CreateObject("Title", &shade).AddComponent<Label>().SetText("Paused");
    });
    Engine::LoadScene("Paused");
    Engine::Tick();
    Scene& scene = *Engine::ActiveScene();
    SceneObject& tile = *scene.Find("Tile");
    EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene));

    tile.localScale = {1.02f, 1.02f, 1};  // breathing beneath the shade
    EXPECT_FALSE(Renderer::DrawFrameIfChanged(scene));
    // The title is a child of the shade and part of the popup, so its text still counts.
    scene.Find("Title")->GetComponent<Label>()->SetText("Paused!");
    EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene));

    scene.Find("Blocker")->SetActive(false);  // the popup closes: the world counts again
    EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene));
    // The same kind of change that was ignored under the shade now leads to a redraw.
    tile.localScale = {1, 1, 1};
    EXPECT_TRUE(Renderer::DrawFrameIfChanged(scene));
}

// Each frame, a changed score and a box moved across others: drawn by its changed parts (straight into
// the target, and through a kept texture as a window that loses its picture is), soon over a still
// layer of the boxes below it, every frame looks exactly as one drawn whole, and only a small part of
// the target is drawn again. (The boxes are small and the text drawn 1:1: the software renderer
// samples a scaled picture cut by a clip differently.)
TEST_F(RenderTest, AFrameDrawnByItsChangedPartsLooksExactlyAsOneDrawnWhole) {
    Engine::RegisterScene("Parts", [](Scene& s) {
        s.CreateObject("Main Camera").AddComponent<Camera>().background = Color::Hex(0x8fd3ff);
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 24; ++i) {
            auto& box = s.CreateObject("Box" + std::to_string(i), &canvas);
            box.localPosition = {100 + 22.f * i, 500 + 15.f * i, 0};
            auto& image = box.AddComponent<Image>();
            image.size = {32, 32};
            image.sprite =
                i % 3 ? Sprite::Box(Color::Hex(0x8a5a3b), 0.2f) : Sprite::Disc(Color::Hex(0xffe27a));
            image.color.a = 0.8f;  // blended onto what is below
        }
        auto& score = s.CreateObject("Score", &canvas);
        score.localPosition = {360, 200, 0};
        auto& label = score.AddComponent<Label>();
        label.size = {600, 100};
    });
    using P = Renderer::Parts;
    for (const P parts : {P::Direct, P::ThroughTexture}) {
        Renderer::DrawOffscreenAs(parts);
        Engine::LoadScene("Parts");
        Engine::Tick();
        Scene& scene = *Engine::ActiveScene();
        Label& score = *scene.Find("Score")->GetComponent<Label>();
        SceneObject& mover = *scene.Find("Box16");
        SceneObject& fader = *scene.Find("Box3");  // below the still layer's top, now and then
        const auto show = [&](int frame) {
            score.SetText("Score " + std::to_string(100 * frame));
            mover.localPosition.x = 100 + 7.f * static_cast<float>(frame);
            fader.GetComponent<Image>()->color.a = frame % 20 == 19 ? 0.3f : 0.8f;
        };
        constexpr int Frames = 50;
        std::vector<std::vector<uint8_t>> drawn;
        size_t still = 0;
        int w = 0, h = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            show(frame);
            ASSERT_TRUE(Renderer::DrawFrameIfChanged(scene)) << frame;
            if (frame > 0) {
                EXPECT_LT(Renderer::lastDrawnPixels(), w * h / 10) << "frame " << frame;
                EXPECT_GE(Renderer::lastDrawnRects(), 1u);
            }
            still = std::max(still, Renderer::lastStillCommands());
            ASSERT_TRUE(Renderer::CaptureRgb(drawn.emplace_back(), w, h));
        }
        EXPECT_GE(still, 16u) << "the boxes below the moving one were kept as a still layer";
        // A move far below a pixel changes nothing drawn, so nothing is drawn.
        mover.localPosition.x += 0.01f;
        EXPECT_FALSE(Renderer::DrawFrameIfChanged(scene));
        for (int frame = 0; frame < Frames; ++frame) {
            show(frame);
            Renderer::DrawFrame(scene);
            std::vector<uint8_t> whole;
            ASSERT_TRUE(Renderer::CaptureRgb(whole, w, h));
            EXPECT_TRUE(drawn[frame] == whole)
                << "frame " << frame << ", through a texture " << (parts == P::ThroughTexture);
        }
    }
    Renderer::DrawOffscreenAs(P::Whole);
}

TEST_F(RenderTest, EachEmojiIsRenderedIntoTheAtlasOnce) {
    TUMBLETON_NEEDS_EMOJI_FONT();
    RunAndDrawLast(1);
    RunAndDrawLast(1);
    Painter* painter = Renderer::painter();
    ASSERT_NE(painter, nullptr);
    // Ten tile kinds, the bird and the farmer, over 49 tiles and two frames.
    EXPECT_EQ(painter->glyphs().glyphCount(), 12u);
    // Sized to what is drawn: pages of 4, 7 and 14 cells of 136 x 128, not a 1024 x 1024 page.
    EXPECT_EQ(painter->glyphs().pageCount(), 3u);
    EXPECT_EQ(painter->glyphs().bytes(), size_t{25} * 136 * 128 * 4);
    EXPECT_FALSE(Log::Contains("error:")) << Log::Lines().back();
}

TEST_F(RenderTest, WithoutTheEmojiFontTheLogNamesItAndTilesBecomeLetteredShapes) {
    // Early enough to matter: the fixture has loaded the scene but drawn nothing, so no font has
    // been opened yet.
    FontFiles::SetEmojiPath("/nonexistent/fonts/NotoColorEmoji.ttf");
    RunAndDrawLast(1);
    EXPECT_TRUE(Log::Contains("emoji font not found: /nonexistent/fonts/NotoColorEmoji.ttf"));
    EXPECT_EQ(Log::Count("emoji font not found"), 1) << "said once, not every frame";
    ASSERT_NE(Renderer::painter(), nullptr);
    // The lettered shapes do not take up glyphs in the atlas.
    EXPECT_EQ(Renderer::painter()->glyphs().glyphCount(), 0u);
    KeepPicture("demo-without-emoji-font.png");
}

TEST_F(RenderTest, TheTextCacheStaysBounded) {
    TUMBLETON_NEEDS_TEXT_FONT();
    // A scene of one label, so each of the many drawn frames is cheap.
    Label* label = nullptr;
    Engine::RegisterScene("OneLabel", [&](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& o = s.CreateObject("Label", &canvas);
        o.localPosition = {360, 640, 0};
        label = &o.AddComponent<Label>();
        label->size = {600, 80};
        label->fontSize = 16;  // small texts: the count bounds them before the memory budget does
    });
    Engine::LoadScene("OneLabel");
    Engine::Tick();
    ASSERT_NE(label, nullptr);
    for (size_t i = 0; i < TextCache::Capacity + 40; ++i) {
        label->SetText("Score " + std::to_string(i));
        Renderer::DrawFrame(*Engine::ActiveScene());
    }
    EXPECT_LE(Renderer::painter()->texts().size(), TextCache::Capacity);
    EXPECT_GE(Renderer::painter()->texts().size(), TextCache::Capacity / 2);
    // The newest text is still there and drawing it again makes nothing new.
    const size_t before = Renderer::painter()->texts().size();
    Renderer::DrawFrame(*Engine::ActiveScene());
    EXPECT_EQ(Renderer::painter()->texts().size(), before);
}

TEST_F(RenderTest, ARollingNumberAndAGrowingWordReuseAFewRenderings) {
    Label* label = nullptr;
    Engine::RegisterScene("Counter", [&](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& o = s.CreateObject("Score", &canvas);
        o.localPosition = {360, 640, 0};
        label = &o.AddComponent<Label>();
        label->size = {700, 300};
        label->outlineWidth = 4;
    });
    Engine::LoadScene("Counter");
    Engine::Tick();
    ASSERT_NE(label, nullptr);
    Renderer::DrawFrame(*Engine::ActiveScene());
    const TextCache& texts = Renderer::painter()->texts();
    // Taken after one drawn frame, so that only renderings made by the rolling number are counted.
    const uint64_t start = texts.rendered();
    // The numbers run from 1000 to 12063. Were whole strings cached, that would be 300 renderings;
    // cached by digit it is ten at most.
    for (int i = 0; i < 300; ++i) {  // the score rolling up, a new number every frame
        label->SetText(std::to_string(1000 + 37 * i));
        Renderer::DrawFrame(*Engine::ActiveScene());
    }
    EXPECT_LE(texts.rendered() - start, 10u) << "one rendering per digit";

    const uint64_t before = texts.rendered();
    label->SetText("Go!");
    // Steps of 1 are exact in a float, so the loop does reach 240 and draws 181 sizes.
    for (float size = 60; size <= 240; size += 1) {  // the countdown's word growing
        label->fontSize = size;
        Renderer::DrawFrame(*Engine::ActiveScene());
    }
    EXPECT_LE(texts.rendered() - before, 40u) << "181 sizes drawn from a few renderings";
}

TEST_F(RenderTest, TextsKeepToTheirMemoryBudgetButAFrameKeepsEveryTextItDraws) {
    std::vector<Label*> labels;
    Engine::RegisterScene("Wordy", [&](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 24; ++i) {
            auto& o = s.CreateObject("Line", &canvas);
            o.localPosition = {360, 40.f + 50 * i, 0};
            auto& label = o.AddComponent<Label>();
            label.size = {700, 60};
            label.fontSize = 400;  // far larger than the line: every rendering is big
            label.outlineWidth = 8;
            labels.push_back(&label);
        }
    });
    Engine::LoadScene("Wordy");
    Engine::Tick();
    TextCache* texts = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("Words " + std::to_string(frame * 100 + i));
        Renderer::DrawFrame(*Engine::ActiveScene());
        texts = &Renderer::painter()->texts();
        // One frame's texts are more than the budget; all of them stay while it is drawn.
        EXPECT_EQ(texts->size(), labels.size()) << "frame " << frame;
        EXPECT_GT(texts->bytes(), TextCache::Budget) << "frame " << frame;
    }
    for (Label* label : labels) label->SetText("");
    labels.front()->SetText("One");
    Renderer::DrawFrame(*Engine::ActiveScene());
    EXPECT_EQ(texts->size(), 1u) << "the earlier frames' texts went once they were no longer drawn";
}

TEST_F(RenderTest, AScenesPicturesGoWithItAndTheNextMakesOnlyItsOwn) {
    TUMBLETON_NEEDS_EMOJI_FONT();
    RunAndDrawLast(1);
    Painter* painter = Renderer::painter();
    ASSERT_NE(painter, nullptr);
    const size_t demoTexts = painter->texts().size();
    ASSERT_GT(painter->shapes().size(), 1u);
    ASSERT_GT(demoTexts, 1u);
    ASSERT_EQ(painter->glyphs().glyphCount(), 12u);

    Engine::RegisterScene("OneWord", [](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& o = s.CreateObject("Word", &canvas);
        o.localPosition = {360, 640, 0};
        auto& label = o.AddComponent<Label>();
        label.size = {600, 80};
        label.SetText("Hello");
    });
    Engine::LoadScene("OneWord");
    RunAndDrawLast(2);
    EXPECT_EQ(painter->shapes().size(), 0u) << "the demo's shapes went with it";
    EXPECT_EQ(painter->texts().size(), 1u) << "only the word drawn now";
    EXPECT_EQ(painter->glyphs().glyphCount(), 0u);
    EXPECT_EQ(painter->glyphs().pageCount(), 0u) << "the emoji pages too";
    EXPECT_EQ(painter->glyphs().bytes(), 0u);

    // Back on the demo, every picture is made again as at first: the same emoji on the same pages.
    Engine::LoadScene("Demo");
    RunAndDrawLast(2);
    EXPECT_EQ(painter->texts().size(), demoTexts);
    EXPECT_EQ(painter->glyphs().glyphCount(), 12u);
    EXPECT_EQ(painter->glyphs().bytes(), size_t{25} * 136 * 128 * 4);
    EXPECT_FALSE(Log::Contains("error:")) << Log::Lines().back();
}

TEST(TextCacheTest, LargeSizesAreRenderedAtAFewSizesNeverSmallerThanWanted) {
    // Up to 48 each size is rendered as asked. Above that a size may be rounded up by 7 % at most,
    // and never down, so a rendering is shrunk to fit and not blown up into a blur.
    for (int wanted = 1; wanted <= 600; ++wanted) {
        const int bucket = TextCache::Bucket(wanted);
        EXPECT_GE(bucket, wanted);
        if (wanted <= 48) {
            EXPECT_EQ(bucket, wanted);
        } else {
            EXPECT_LE(bucket, wanted * 1.07) << wanted;
        }
    }
    // The bounds above leave one way to share: at least 68, and at most 65 * 1.07 = 69.55.
    EXPECT_EQ(TextCache::Bucket(65), TextCache::Bucket(68));
}

TEST_F(RenderTest, AWideTargetGetsBarsOfTheBackgroundColour) {
    // Replaces the fixture's target. At scale 720 / 1280 = 0.5625 the canvas is 405 wide, which
    // leaves bars of 437.5 on both sides.
    Renderer::UseOffscreen(1280, 720);
    RunAndDrawLast(1);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(Renderer::CaptureRgb(rgb, w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // The bar on the left: the camera's background, #8fd3ff.
    const uint8_t* bar = &rgb[(360 * w + 20) * 3];
    // The sample is pixel 20 of row 360, well inside the left bar. Rows are packed at three bytes
    // a pixel without padding, and the bytes are joined into 0xRRGGBB.
    EXPECT_EQ((bar[0] << 16) | (bar[1] << 8) | bar[2], 0x8fd3ff);
    KeepPicture("demo-letterboxed.png");
}

// An emoji atlas on a small software renderer, as the headless screenshots draw.
class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, but TearDown still runs, with both
        // pointers null.
        TUMBLETON_NEEDS_EMOJI_FONT();
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        // Draws into `target` and does not own it, so the surface has to live longer than the
        // renderer.
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(atlas.available());
    }
    void TearDown() override {
        // The order matters: first the atlas pages, then the renderer that made them, then the
        // surface it draws on. The atlas member itself is destroyed only later, when the renderer
        // is already gone.
        atlas.Clear();  // its pages belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    harness::TestCore core;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    GlyphAtlas atlas;
};

// Some emoji are grey by design; the font's colour support is judged once, not glyph by glyph.
TEST_F(GlyphAtlasTest, GreyByDesignEmojiAreDrawnLikeColourfulOnes) {
    for (const char* emoji : {"🐑", "👻", "🪨", "🍎"}) EXPECT_NE(atlas.Get(renderer, emoji), nullptr) << emoji;
    // One glyph for each of the four, so none was refused or stored twice.
    EXPECT_EQ(atlas.glyphCount(), 4u);
}

// A font may lack an emoji (an old one, or the page's font cut to the game's own): that one is drawn
// as the fallback shape and named in the log, never as the font's empty box. The joiner and the
// variation selectors only shape the characters around them.
TEST_F(GlyphAtlasTest, AnEmojiTheFontLacksIsRefusedAndNamed) {
    // A lone character that is no emoji, and an apple followed by that character. One part without
    // a glyph is enough to refuse the whole sequence, and the log names the sequence as it was
    // asked for.
    for (const char* lacking : {"\u4E00", "\U0001F34E\u4E00"}) {
        EXPECT_EQ(atlas.Get(renderer, lacking), nullptr) << lacking;
        EXPECT_TRUE(Log::Contains(std::string("error: the emoji font has no glyph for ") + lacking))
            << lacking;
    }
    for (const char* shaped : {"\U0001F9D1\u200D\U0001F33E", "\u2600\uFE0F", "\U0001F336\uFE0F"})
        EXPECT_NE(atlas.Get(renderer, shaped), nullptr) << shaped;
}

// Pages are added as emoji come, each larger than the one before.
TEST_F(GlyphAtlasTest, PagesAreAddedAsEmojiComeEachLargerThanTheLast) {
    const char* emoji[] = {"🍎", "🥕", "🌽", "🍅", "🍓", "🎃", "🍍", "🍆", "🌶️", "🐰", "🐶", "🐦"};
    const GlyphAtlas::Glyph* first = atlas.Get(renderer, emoji[0]);
    ASSERT_NE(first, nullptr);
    const size_t cell = static_cast<size_t>(first->rect.w) * first->rect.h * 4;
    EXPECT_EQ(atlas.bytes(), 4 * cell) << "a first page of four cells";
    for (int i = 1; i < 5; ++i) ASSERT_NE(atlas.Get(renderer, emoji[i]), nullptr) << emoji[i];
    EXPECT_EQ(atlas.pageCount(), 2u);
    EXPECT_EQ(atlas.bytes(), (4 + 7) * cell) << "then a row of seven";
    for (const char* e : emoji) ASSERT_NE(atlas.Get(renderer, e), nullptr) << e;
    EXPECT_EQ(atlas.bytes(), (4 + 7 + 14) * cell) << "then two rows";
    const GlyphAtlas::Glyph* again = atlas.Get(renderer, emoji[0]);
    EXPECT_EQ(again->page, first->page);
    EXPECT_TRUE(SDL_RectEquals(&again->rect, &first->rect)) << "an emoji keeps its cell";
}

// An emoji not drawn for a while gives its cell to the next new one, so no page is added for it.
TEST_F(GlyphAtlasTest, AnEmojiNotDrawnForAWhileGivesItsCellToTheNext) {
    for (const char* e : {"🍎", "🥕", "🌽", "🍅"}) ASSERT_NE(atlas.Get(renderer, e, 1), nullptr) << e;
    ASSERT_NE(atlas.Get(renderer, "🥕", 500), nullptr);
    ASSERT_NE(atlas.Get(renderer, "🍅", 500), nullptr);
    const size_t bytes = atlas.bytes();
    atlas.Expire(700, 600);
    EXPECT_EQ(atlas.glyphCount(), 2u) << "the apple and the corn, last drawn at frame 1, went";
    for (const char* e : {"🍓", "🎃"}) ASSERT_NE(atlas.Get(renderer, e, 700), nullptr) << e;
    EXPECT_EQ(atlas.pageCount(), 1u) << "the first page holds them all";
    EXPECT_EQ(atlas.bytes(), bytes);
    EXPECT_NE(atlas.Get(renderer, "🍎", 701), nullptr) << "drawn again: rendered again, on a new page";
    EXPECT_EQ(atlas.pageCount(), 2u);
}

}  // namespace
