#pragma once
// AnimationClip: keyframes on an object's position, scale, rotation, colour/alpha and sprite, and events
// at set times that call a named operation (BindEvent) of a component on the animated object.
// Clips are authored data built by scene builders and shared between objects (std::shared_ptr).
//
//   auto clip = std::make_shared<AnimationClip>();
//   clip->name = "Pop"; clip->length = 0.1f;
//   clip->Track("", AnimProperty::ScaleX, {{0, 1.f}, {0.1f, 1.15f}});
//   clip->AddEvent(0.1f, "Count");

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

enum class AnimProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    ScaleXY,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    Alpha
};

struct Keyframe {
    float time;
    float value;
};

struct AnimTrack {
    std::string path;  // child path under the animated object ("" for the object itself)
    AnimProperty property;
    std::vector<Keyframe> keys;  // sorted by time; values between keys are interpolated linearly
    // Motion for the eye only (a breath, a hop, a pop): with reduced motion the track holds its last
    // value instead. The clip's timing and events are the same either way.
    bool decorative = false;
};

struct SpriteKey {
    float time;
    Sprite sprite;
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // held until the next key
};

struct AnimEvent {
    float time;
    std::string operation;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimEvent> events;
    // Above 0: the decorative tracks take a new pose only this many times a second, on the engine's
    // ticks (every clip of one rate moves on the same ticks), and hold it between. A loop that every
    // tile of a board plays at once then changes the picture on half the ticks at 30, not on every
    // one. 0: a new pose every tick. The clip's timing, events and other tracks are as ever.
    int posesPerSecond = 0;

    AnimationClip& Track(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
        tracks.push_back({std::move(path), property, std::move(keys)});
        return *this;
    }
    // A decorative track (see AnimTrack): its last key is the pose it rests in.
    AnimationClip& Decorative(std::string path, AnimProperty property, std::vector<Keyframe> keys) {
        tracks.push_back({std::move(path), property, std::move(keys), true});
        return *this;
    }
    AnimationClip& Sprites(std::string path, std::vector<SpriteKey> keys) {
        spriteTracks.push_back({std::move(path), std::move(keys)});
        return *this;
    }
    AnimationClip& AddEvent(float time, std::string operation) {
        events.push_back({time, std::move(operation)});
        return *this;
    }
};

}  // namespace engine
