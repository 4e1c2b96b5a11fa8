#pragma once
// The farm's sky, drawn by one piece of code for every scene: a gradient from the top of the screen down
// to the horizon, hills and a field of grass below it, and by day the sun and clouds or by night the moon
// and stars (in fixed places, so a sky draws nothing from the seeded random generator).
//
// A sky is laid out in canvas units and is drawn in one of two places: on a canvas under a UI element
// (the intro's sliding pictures), or in the world behind everything else (the menus and the round,
// whose board is drawn in the world too). In the world it fills what the default camera at the origin
// shows.
//
//   ScreenArt::Sky(scene, root, ScreenArt::FarmSky(engine::LocalClock::IsDay()), ScreenArt::Place::World);

#include "art/Palette.h"
#include "platform/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tumbleton {

namespace ScreenArt {

enum class Place { Canvas, World };

struct SkyLook {
    engine::Color top, bottom;  // the gradient, from the top of the screen to the horizon
    // Hills and a field below the horizon; clear for none (the gradient then runs to the bottom).
    engine::Color grass = engine::Color::Clear();
    float horizon = 330;  // canvas units below the screen's centre
    enum Lights { NoLights, SunAndClouds, MoonAndStars } lights = NoLights;
    // Tall hills rise well above the horizon (a screen's backdrop); low ones barely do, leaving a wide
    // meadow to stand things on (the menu's farm).
    enum Hills { TallHills, LowHills } hills = TallHills;
    engine::Vector2 lightsShift{0, 0};  // moves the sun, the moon and the clouds (not the stars)
};

// The farm by day or by night.
SkyLook FarmSky(bool day);

// Builds the sky as an object named `name` under `parent` (a canvas element for Place::Canvas; for
// Place::World an object in the world at the origin, or nullptr for a root object). Everything in the
// world's sky draws behind the world's other sprites.
engine::SceneObject& Sky(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                         const SkyLook& look, Place place);

}  // namespace ScreenArt

}  // namespace tumbleton
