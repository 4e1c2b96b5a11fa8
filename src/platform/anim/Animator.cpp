/*
 * Advances each animator once per tick: take a transition if one is due, otherwise move the clip's
 * time, write the pose, then send the events crossed. Entering a state resets the bindings and
 * writes the first pose at once. Float tracks go through a cached list of raw field pointers,
 * while sprite tracks find their renderer at each pose. The pose comes before the events because
 * an event's receiver may switch the clip or destroy the object, after which nothing here may rely
 * on the old clip.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/Accessibility.h"

namespace engine {
namespace {

// Ticks add up in float, so 45 of them can come to a hair under 0.75 s: a sprite key or an event at a
// set time is due once the clip's time is within this of it, not one tick late.
constexpr float KeyTolerance = 1e-4f;

// Holds the first value before the first key and the last value after the last one. With keys {0,
// 1} and {0.1, 1.15}, t = 0.05 is halfway and gives 1.075. Two keys at the same time make a jump:
// that time still gives the earlier key's value, later times start from the second.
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

bool IsColour(AnimProperty property) {
    return property == AnimProperty::ColorR || property == AnimProperty::ColorG ||
           property == AnimProperty::ColorB || property == AnimProperty::Alpha;
}

// The field of a sprite renderer a colour track writes.
float* ColourField(SpriteRenderer& sprite, AnimProperty property) {
    switch (property) {
        case AnimProperty::ColorR:
            return &sprite.color.r;
        case AnimProperty::ColorG:
            return &sprite.color.g;
        case AnimProperty::ColorB:
            return &sprite.color.b;
        case AnimProperty::Alpha:
            return &sprite.color.a;
        default:
            return nullptr;
    }
}

// The fields of an object a transform track writes; how many.
int TransformFields(SceneObject& object, AnimProperty property, float* fields[2]) {
    switch (property) {
        case AnimProperty::PositionX:
            fields[0] = &object.localPosition.x;
            return 1;
        case AnimProperty::PositionY:
            fields[0] = &object.localPosition.y;
            return 1;
        case AnimProperty::ScaleX:
            fields[0] = &object.localScale.x;
            return 1;
        case AnimProperty::ScaleY:
            fields[0] = &object.localScale.y;
            return 1;
        case AnimProperty::ScaleXY:
            fields[0] = &object.localScale.x;
            fields[1] = &object.localScale.y;
            return 2;
        case AnimProperty::Rotation:
            fields[0] = &object.localRotation;
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// Slots are appended and not removed or reordered, so the indices kept in transitionParameter_
// stay valid as parameters are added. A new one starts false.
int Animator::ParameterSlot(std::string_view parameter) {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].first == parameter) return static_cast<int>(i);
    params_.emplace_back(std::string(parameter), false);
    return static_cast<int>(params_.size() - 1);
}

// A name the controller does not declare is accepted and gets a slot. Values outlast a change of
// controller, since Index() does not clear them.
void Animator::SetBool(std::string_view parameter, bool value) {
    params_[ParameterSlot(parameter)].second = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    for (const auto& [name, value] : params_)
        if (name == parameter) return value;
    return false;
}

bool Animator::HasParameter(std::string_view parameter) const {
    for (const auto& p : params_)
        if (p.first == parameter) return true;
    if (!controller) return false;
    return std::find(controller->parameters.begin(), controller->parameters.end(), parameter) !=
           controller->parameters.end();
}

// Rebuilds the lookup tables without restarting anything: the running clip and its time carry on,
// and state_ is looked up by name in the new controller. A state that is not found becomes -1,
// which Step() skips as a target.
void Animator::Index() {
    indexed_ = controller.get();
    transitionParameter_.clear();
    transitionState_.clear();
    stateIndex_ = -1;
    if (!controller) return;
    // A parameter a transition reads but nobody has set yet reads false, as an absent one always did;
    // giving it its slot now does not make HasParameter say more than the controller already does.
    for (const auto& t : controller->transitions) {
        transitionParameter_.push_back(ParameterSlot(t.parameter));
        const AnimatorController::State* to = Find(t.toState);
        transitionState_.push_back(to ? static_cast<int>(to - controller->states.data()) : -1);
    }
    if (const AnimatorController::State* now = Find(state_))
        stateIndex_ = static_cast<int>(now - controller->states.data());
}

const AnimatorController::State* Animator::Find(std::string_view state) const {
    if (!controller) return nullptr;
    for (const auto& s : controller->states)
        if (s.name == state) return &s;
    return nullptr;
}

void Animator::Enter(const AnimatorController::State& state) {
    // With two states of one name, stateIndex_ is that of the first, while the clip is the one
    // from the state passed in.
    state_ = state.name;
    const AnimatorController::State* first = Find(state_);
    stateIndex_ = first ? static_cast<int>(first - controller->states.data()) : -1;
    clipHold_ = state.clip;
    clip_ = clipHold_.get();
    // Must follow the change of clip_, because it sizes the bindings by the new clip's tracks.
    Bind();
    // A looping clip starts at its offset wrapped into its length: an offset of 2.5 s in a 1 s
    // clip starts at 0.5 s. Negative offsets count as 0, and the minimum divisor keeps fmod from
    // dividing by zero.
    time_ = (clip_ && clip_->loop) ? std::fmod(std::max(0.f, timeOffset), std::max(clip_->length, 1e-3f)) : 0;
    entered_ = true;
    ApplyPose(true);
    // An event at time 0 belongs to entering the state.
    if (clip_)
        for (const auto& e : clip_->events)
            if (e.time <= 0) gameObject().SendMessage(e.operation);
}

void Animator::Play(std::string_view state) {
    if (const auto* s = Find(state)) Enter(*s);
}

void Animator::Start() {
    // A state already chosen through Play() is kept.
    if (!entered_ && controller && !controller->states.empty()) Enter(controller->states.front());
}

void Animator::Step(float dt) {
    if (!controller) return;
    if (indexed_ != controller.get() || transitionState_.size() != controller->transitions.size()) Index();
    if (!entered_ && !controller->states.empty()) Enter(controller->states.front());
    const auto& transitions = controller->transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const int to = transitionState_[i];
        // Parameters stay set after a transition is taken, so the comparison with stateIndex_ is
        // what stops a true condition from restarting its own state on every step.
        if (params_[transitionParameter_[i]].second == transitions[i].value && to >= 0 && to != stateIndex_) {
            Enter(controller->states[to]);
            // The new clip keeps its starting pose for this step; its time moves from the next
            // one.
            return;
        }
    }
    if (!clip_) return;
    const float from = time_;
    float to = time_ + dt * speed;
    // The length test matters: with a length of 0 the loop below would subtract nothing and not
    // end.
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
        // After a wrap the window starts at 0. In a 1 s clip, going from 0.95 by 0.1 fires the
        // events up to 1, then those from 0 to 0.05.
        FireEvents(from > to ? 0 : from, to);
        return;
    }
    time_ = std::min(to, clip_->length);
    ApplyPose();
    // Letting the window end just past the clip fires an event at the very end once. On later
    // steps from equals the length, so the shifted window opens beyond that event.
    FireEvents(from, std::min(to, clip_->length + 1e-4f));
}

void Animator::Bind() {
    tracks_.assign(clip_ ? clip_->tracks.size() : 0, Bound{});
    spriteTracks_.assign(clip_ ? clip_->spriteTracks.size() : 0, Bound{});
    // Forces MakeWrites() at the next pose; until then writes_ still points into the previous
    // clip's tracks.
    writesComplete_ = false;
}

SceneObject* Animator::TargetOf(Bound& bound, const std::string& path) {
    if (path.empty()) return &gameObject();  // the animator's own object lives as long as it does
    if (!bound.object) {
        bound.object = gameObject().Find(path);
    }
    return bound.object.Get();
}

SpriteRenderer* Animator::RendererOf(Bound& bound, const std::string& path) {
    SceneObject* target = TargetOf(bound, path);
    // rendererOf is compared but not dereferenced, so it may safely hold the address of an object
    // that is gone.
    if (bound.rendererOf != target) bound.renderer = nullptr;  // the target was looked up again
    bound.rendererOf = target;
    if (target && !bound.renderer) bound.renderer = target->GetComponent<SpriteRenderer>();
    return bound.renderer.Get();
}

void Animator::MakeWrites() {
    writes_.clear();
    writesComplete_ = true;
    // The cached pointers reach into scene objects, so this count is their stamp: any death since
    // then makes ApplyPose() rebuild the list before writing through it.
    writesAt_ = Object::Deaths();
    for (size_t i = 0; i < clip_->tracks.size(); ++i) {
        const AnimTrack& track = clip_->tracks[i];
        Write write{&track, {nullptr, nullptr}, 0};
        if (IsColour(track.property)) {
            if (SpriteRenderer* sprite = RendererOf(tracks_[i], track.path)) {
                write.fields[0] = ColourField(*sprite, track.property);
                write.count = 1;
            }
        } else if (SceneObject* target = TargetOf(tracks_[i], track.path)) {
            write.count = TransformFields(*target, track.property, write.fields);
        }
        if (write.count > 0)
            writes_.push_back(write);
        else
            writesComplete_ = false;  // looked for again next time: it may turn up
    }
}

void Animator::ApplyPose(bool entering) {
    if (!clip_) return;
    if (!writesComplete_ || writesAt_ != Object::Deaths()) MakeWrites();
    const bool reduced = Accessibility::reducedMotion();
    // With ticks of 1/60 s, 30 poses a second give one pose every 2 ticks; 45 round to 1, a new
    // pose every tick.
    const long ticksAPose =
        clip_->posesPerSecond > 0
            ? std::max(1l, std::lround(1 / (Time::TickSeconds * static_cast<float>(clip_->posesPerSecond))))
            : 1;
    const bool holdPose = !entering && ticksAPose > 1 && Time::frameCount % ticksAPose != 0;
    for (const Write& write : writes_) {
        const AnimTrack& track = *write.track;
        if (holdPose && track.decorative) continue;
        const float value = reduced && track.decorative && !track.keys.empty() ? track.keys.back().value
                                                                               : Sample(track.keys, time_);
        for (int f = 0; f < write.count; ++f) *write.fields[f] = value;
    }
    for (size_t i = 0; i < clip_->spriteTracks.size(); ++i) {
        const SpriteTrack& track = clip_->spriteTracks[i];
        auto* renderer = RendererOf(spriteTracks_[i], track.path);
        if (!renderer || track.keys.empty()) continue;
        const Sprite* chosen = &track.keys.front().sprite;
        // Keys are in time order, so the last one due wins. Before the first key is due, its
        // sprite already shows.
        for (const auto& key : track.keys)
            if (key.time <= time_ + KeyTolerance) chosen = &key.sprite;
        if (!(renderer->sprite == *chosen)) renderer->sprite = *chosen;
    }
}

void Animator::FireEvents(float from, float to) {
    if (!clip_ || to <= from) return;
    // The window is shifted by the tolerance at both ends, so consecutive steps still meet exactly.
    const float after = from > 0 ? from + KeyTolerance : from;
    const auto due = [&](const AnimEvent& e) {
        return e.time > after && e.time <= to + KeyTolerance && e.time > 0;
    };
    if (std::none_of(clip_->events.begin(), clip_->events.end(), due)) return;
    // Keep the clip alive: an event may switch the state (and so the clip) or destroy the object.
    auto hold = clipHold_;
    for (const auto& e : hold->events) {
        if (due(e)) {
            gameObject().SendMessage(e.operation);
            // The remaining events belong to a clip that is no longer playing, so they are
            // dropped.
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
