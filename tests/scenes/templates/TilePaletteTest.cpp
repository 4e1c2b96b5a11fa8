// Tiles told apart without colour. The kinds a path matches (the ten produce kinds and the Sun) are laid on
// one board and drawn; each square's colour is read from the picture and compared with every other's:
// - in grey (CIE L*, the lightness a grayscale picture keeps), and
// - as protanopia, deuteranopia and tritanopia see it (the full-strength simulations of Machado, Oliveira
//   and Fernandes 2009, on linear RGB), and as normal vision does, by the CIELAB distance.
// The normal palette keeps each kind's own tint and steps its lightness; the colour-blind friendly one
// (the settings' switch) steps it further and holds apart in every simulation, and marks every kind's
// corner with a shape of its own. The pictures, in colour and in grey, go to $TUMBLETON_PICTURES.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BlockTypes.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Accessibility.h"
#include "platform/render/Camera.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

// The thresholds. L* runs from 0 (black) to 100 (white); a CIELAB distance of about 2.3 is the smallest
// difference a person notices side by side, 10 is plain at a glance.
constexpr double NormalGreyStep = 4.0;       // normal palette: lightness apart in grey
constexpr double NormalSeenApart = 4.0;      // normal palette: apart in every simulated vision
constexpr double ColourBlindGreyStep = 4.8;  // colour-blind palette: lightness apart in grey
constexpr double ColourBlindSeenApart = 12;  // colour-blind palette: apart in every simulated vision

using Rgb = std::array<double, 3>;  // 0..255 sRGB

double Linear(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a linear RGB colour.
std::array<double, 3> Lab(const Rgb& linear) {
    const double x = (0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2]) / 0.95047;
    const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
    const double z = (0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

struct Vision {
    const char* name;
    std::array<std::array<double, 3>, 3> m;
};
constexpr Vision Visions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

std::array<double, 3> Seen(const Rgb& srgb, const Vision& v) {
    const Rgb lin{Linear(srgb[0]), Linear(srgb[1]), Linear(srgb[2])};
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(v.m[i][0] * lin[0] + v.m[i][1] * lin[1] + v.m[i][2] * lin[2], 0.0, 1.0);
    return Lab(out);
}

double Grey(const Rgb& srgb) {
    return Lab({Linear(srgb[0]), Linear(srgb[1]), Linear(srgb[2])})[0];
}

struct Drawn {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
};

Drawn Draw() {
    Drawn d;
    engine::Engine::SetDrawing(true);
    engine::Engine::Tick();
    engine::Engine::SetDrawing(false);
    engine::Renderer::CaptureRgb(d.rgb, d.width, d.height);
    return d;
}

// The median colour of a small patch of the picture round a canvas point.
Rgb Sample(const Drawn& d, engine::Vector2 at) {
    const float sx = static_cast<float>(d.width) / engine::CanvasWidth;
    const int cx = static_cast<int>(at.x * sx), cy = static_cast<int>(at.y * sx);
    Rgb median{};
    for (int c = 0; c < 3; ++c) {
        std::vector<int> values;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x)
                values.push_back(d.rgb[static_cast<size_t>((y * d.width + x) * 3 + c)]);
        std::nth_element(values.begin(), values.begin() + 12, values.end());
        median[c] = values[12];
    }
    return median;
}

void KeepPictures(const Drawn& d, const std::string& name) {
    const char* folder = std::getenv("TUMBLETON_PICTURES");
    if (!folder) return;
    std::vector<uint8_t> grey = d.rgb;
    for (size_t i = 0; i + 2 < grey.size(); i += 3) {
        const double l = Grey({static_cast<double>(grey[i]), static_cast<double>(grey[i + 1]),
                               static_cast<double>(grey[i + 2])});
        // Back from L* to sRGB grey.
        const double y = l > 8 ? std::pow((l + 16) / 116, 3) : l / 903.3;
        const double s = y <= 0.0031308 ? 12.92 * y : 1.055 * std::pow(y, 1 / 2.4) - 0.055;
        grey[i] = grey[i + 1] = grey[i + 2] =
            static_cast<uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255));
    }
    const auto write = [&](const std::string& file, const std::vector<uint8_t>& rgb) {
        const std::vector<uint8_t> png = engine::PngEncoder::Encode(rgb, d.width, d.height);
        std::ofstream(std::string(folder) + "/" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    write(name + ".png", d.rgb);
    write(name + "-grey.png", grey);
}

// The matching kinds, as the board driver writes them.
const std::string Kinds = "ACRNPWTEHOS";

struct Palette {
    std::vector<Rgb> squares;  // in the order of Kinds
    int marks = 0;             // tiles with a corner mark
};

Palette DrawnPalette(bool colourBlind, const std::string& picture) {
    harness::GameHarness game({.seed = 3, .hour = 10});
    harness::BoardDriver board(game);
    engine::Accessibility::SetColourBlindTiles(colourBlind);  // in this game's fresh settings
    game.Boot("GamePlay");
    EXPECT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    EXPECT_TRUE(game.StepUntilStill());
    // Every matching kind in the top rows, apart enough that no path or hint forms among them.
    board.Lay({"ACRNPWT", "EHOSACR", "NPWTEHO", "SACRNPW", "TEHOSAC", "RNPWTEH", "OSACRNP"});
    game.Step(3);
    const Drawn drawn = Draw();
    KeepPictures(drawn, picture);
    Palette palette;
    const engine::Camera& camera = *engine::Camera::main();
    for (size_t i = 0; i < Kinds.size(); ++i) {
        // The first seven on the top row, the other four below them.
        const harness::Cell cell =
            i < 7 ? harness::Cell{6, static_cast<int>(i)} : harness::Cell{5, static_cast<int>(i - 7)};
        // The bottom right of the square, clear of the face, the corner mark and the lit ring.
        engine::Vector3 at = board.CellWorld(cell.row, cell.col);
        at.x += 0.33f * 0.944f;
        at.y -= 0.33f * 0.944f;
        palette.squares.push_back(Sample(drawn, camera.WorldToScreenPoint(at)));
    }
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (const Block* b = board.At({row, col}); b && b->gameObject().Find("Mark")) ++palette.marks;
    engine::Accessibility::Reset();
    return palette;
}

// The closest two kinds in grey and in each vision, with their distance: "" when all are far enough.
std::string TooClose(const Palette& p, double greyStep, double seenApart) {
    std::string out;
    for (size_t a = 0; a < Kinds.size(); ++a)
        for (size_t b = a + 1; b < Kinds.size(); ++b) {
            const std::string pair = std::string(1, Kinds[a]) + "/" + Kinds[b];
            const double grey = std::fabs(Grey(p.squares[a]) - Grey(p.squares[b]));
            if (grey < greyStep) out += pair + " in grey " + std::to_string(grey) + "; ";
            for (const Vision& v : Visions) {
                const auto la = Seen(p.squares[a], v), lb = Seen(p.squares[b], v);
                const double d = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                if (d < seenApart) out += pair + " with " + v.name + " " + std::to_string(d) + "; ";
            }
        }
    return out;
}

TEST(TilePalette, EveryKindsSquareIsAClearStepApartInGreyAndInEverySimulatedVision) {
    const Palette normal = DrawnPalette(false, "tiles-normal");
    ASSERT_EQ(normal.squares.size(), Kinds.size());
    EXPECT_EQ(TooClose(normal, NormalGreyStep, NormalSeenApart), "");
    EXPECT_EQ(normal.marks, 0) << "no corner marks without the switch";
}

TEST(TilePalette, TheColourBlindFriendlyTilesHoldApartForEveryColourVisionAndEachKindHasItsMark) {
    const Palette friendly = DrawnPalette(true, "tiles-colour-blind");
    ASSERT_EQ(friendly.squares.size(), Kinds.size());
    EXPECT_EQ(TooClose(friendly, ColourBlindGreyStep, ColourBlindSeenApart), "");
    EXPECT_EQ(friendly.marks, 49) << "every produce tile and Sun of the board has its corner mark";
}

}  // namespace
