#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// Ticks add up in float, so 45 of them can come to a hair under 0.75 s: a sprite key or an event at a
// set time is due once the clip's time is within this of it, not one tick late.
constexpr float KeyTolerance = 1e-4f;

float Sample(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
        }
    }
    return keys.back().value;
}

SceneObject* Target(SceneObject& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

void ApplyTrack(SceneObject& object, AnimProperty property, float v) {
    switch (property) {
        case AnimProperty::PositionX:
            object.localPosition.x = v;
            return;
        case AnimProperty::PositionY:
            object.localPosition.y = v;
            return;
        case AnimProperty::ScaleX:
            object.localScale.x = v;
            return;
        case AnimProperty::ScaleY:
            object.localScale.y = v;
            return;
        case AnimProperty::ScaleXY:
            object.localScale.x = object.localScale.y = v;
            return;
        case AnimProperty::Rotation:
            object.localRotation = v;
            return;
        default:
            break;
    }
    auto* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite) return;
    switch (property) {
        case AnimProperty::ColorR:
            sprite->color.r = v;
            break;
        case AnimProperty::ColorG:
            sprite->color.g = v;
            break;
        case AnimProperty::ColorB:
            sprite->color.b = v;
            break;
        case AnimProperty::Alpha:
            sprite->color.a = v;
            break;
        default:
            break;
    }
}

}  // namespace

void Animator::SetBool(std::string_view parameter, bool value) {
    auto it = params_.find(parameter);
    if (it == params_.end())
        params_.emplace(std::string(parameter), value);
    else
        it->second = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    auto it = params_.find(parameter);
    return it != params_.end() && it->second;
}

bool Animator::HasParameter(std::string_view parameter) const {
    if (params_.count(parameter)) return true;
    if (!controller) return false;
    return std::find(controller->parameters.begin(), controller->parameters.end(), parameter) !=
           controller->parameters.end();
}

const AnimatorController::State* Animator::Find(std::string_view state) const {
    if (!controller) return nullptr;
    for (const auto& s : controller->states)
        if (s.name == state) return &s;
    return nullptr;
}

void Animator::Enter(const AnimatorController::State& state) {
    state_ = state.name;
    clipHold_ = state.clip;
    clip_ = clipHold_.get();
    time_ = (clip_ && clip_->loop) ? std::fmod(std::max(0.f, timeOffset), std::max(clip_->length, 1e-3f)) : 0;
    entered_ = true;
    ApplyPose();
    // An event at time 0 belongs to entering the state.
    if (clip_)
        for (const auto& e : clip_->events)
            if (e.time <= 0) gameObject().SendMessage(e.operation);
}

void Animator::Play(std::string_view state) {
    if (const auto* s = Find(state)) Enter(*s);
}

void Animator::Start() {
    if (!entered_ && controller && !controller->states.empty()) Enter(controller->states.front());
}

void Animator::Step(float dt) {
    if (!controller) return;
    if (!entered_ && !controller->states.empty()) Enter(controller->states.front());
    for (const auto& t : controller->transitions) {
        if (GetBool(t.parameter) == t.value && t.toState != state_) {
            if (const auto* s = Find(t.toState)) {
                Enter(*s);
                return;
            }
        }
    }
    if (!clip_) return;
    const float from = time_;
    float to = time_ + dt * speed;
    if (clip_->loop && clip_->length > 0) {
        // Fire the events up to the end of the loop, then wrap and fire those after the start.
        while (to >= clip_->length) {
            time_ = clip_->length;
            ApplyPose();
            FireEvents(from, clip_->length);
            to -= clip_->length;
            if (!IsAlive() || !clip_) return;
            time_ = 0;
            FireEvents(-1, std::min(to, 0.f));
        }
        time_ = to;
        ApplyPose();
        FireEvents(from > to ? 0 : from, to);
        return;
    }
    time_ = std::min(to, clip_->length);
    ApplyPose();
    FireEvents(from, std::min(to, clip_->length + 1e-4f));
}

void Animator::ApplyPose() {
    if (!clip_) return;
    SceneObject& root = gameObject();
    for (const auto& track : clip_->tracks)
        if (auto* target = Target(root, track.path))
            ApplyTrack(*target, track.property, Sample(track.keys, time_));
    for (const auto& track : clip_->spriteTracks) {
        auto* target = Target(root, track.path);
        auto* renderer = target ? target->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer || track.keys.empty()) continue;
        const Sprite* chosen = &track.keys.front().sprite;
        for (const auto& key : track.keys)
            if (key.time <= time_ + KeyTolerance) chosen = &key.sprite;
        renderer->sprite = *chosen;
    }
}

void Animator::FireEvents(float from, float to) {
    if (!clip_ || to <= from) return;
    // Keep the clip alive: an event may switch the state (and so the clip) or destroy the object.
    auto hold = clipHold_;
    // The window is shifted by the tolerance at both ends, so consecutive steps still meet exactly.
    const float after = from > 0 ? from + KeyTolerance : from;
    for (const auto& e : hold->events) {
        if (e.time > after && e.time <= to + KeyTolerance && e.time > 0) {
            gameObject().SendMessage(e.operation);
            if (!IsAlive() || clip_ != hold.get()) return;
        }
    }
}

void Animator::InstallSystem() {
    Engine::AddSystem(Engine::Phase::AfterRoutines, "animation", [](Scene& scene) {
        scene.ForEach<Animator>([](Animator& a) { a.Step(Time::deltaTime); });
    });
}

}  // namespace engine
