#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace engine {

void ParticleEmitter::Play() {
    playing_ = true;
    carry_ = 0;
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

float ParticleEmitter::NextUnit() {
    // A little generator of its own: the trail's sparkle must never take draws from the game's shared
    // random sequence, or the same seed and input would play a different game with the trail on.
    noise_ = noise_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(noise_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing_) return;
    carry_ += ratePerSecond * dt;
    const Vector3 at = gameObject().position();
    while (carry_ >= 1) {
        carry_ -= 1;
        const float angle = NextUnit() * 2 * std::numbers::pi_v<float>;
        particles_.push_back({at, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

float ParticleEmitter::AgeFraction(const Particle& p) const {
    return lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
}

}  // namespace engine
