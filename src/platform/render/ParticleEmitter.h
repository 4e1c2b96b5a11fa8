#pragma once
// ParticleEmitter: a simple emitter for the finger trail and little bursts. While playing it emits
// particles along the way its object moved since the last frame (so moving the object makes a trail);
// each particle drifts, shrinks and fades over its lifetime. Stop() ends emission; live particles finish.

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

class ParticleEmitter final : public Component {
public:
    Sprite sprite = Sprite::Disc(Color::White());
    Color color = Color::White();
    float ratePerSecond = 60;
    float lifetime = 0.4f;
    float startSize = 0.25f;  // world units
    float speed = 0.3f;       // world units per second, in a random direction
    int sortingOrder = 50;
    // For the eye only (a finger trail, a puff): with reduced motion it plays but gives off nothing.
    bool decorative = false;

    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age;
    };

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // 0 when a particle is born, 1 at the end of its life: its size is startSize * (1 - f), its alpha
    // color.a * (1 - f).
    float AgeFraction(const Particle& p) const;

    void Update() override;

private:
    float NextUnit();  // 0..1

    std::vector<Particle> particles_;
    unsigned long long noise_ = 0x9e3779b97f4a7c15ull;
    float carry_ = 0;
    Vector3 last_;  // where the previous frame emitted from
    bool hasLast_ = false;
    bool playing_ = false;
};

}  // namespace engine
