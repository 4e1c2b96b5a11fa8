#pragma once
// Animator: plays one clip at a time, chosen by boolean parameters. A controller (shared by every object
// made from the same template) lists states and the conditions that lead to them; each step the first
// transition whose parameter has its wanted value, and whose state is not the current one, is taken.
// The animator moves in scaled game time during the animation phase of the frame; events whose time is
// crossed in a step fire once, in time order, after the pose is applied. The objects a clip's tracks
// animate are looked up by their paths when the clip is entered, and again only for a target that has
// been destroyed since (or was missing), so a step walks no names.
//
//   auto ctl = std::make_shared<AnimatorController>();
//   ctl->AddState("Sleep", sleepClip).AddState("WakeUp", wakeClip);
//   ctl->AddTransition("WakeUp", "WakeUp", true).AddTransition("Sleep", "Sleep", true);
//   animator.controller = ctl;
//   animator.SetBool("WakeUp", true);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

struct AnimatorController {
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Transition {
        std::string toState;
        std::string parameter;
        bool value;
    };
    std::vector<State> states;            // the first one is the entry state
    std::vector<Transition> transitions;  // from any state, checked in order
    std::vector<std::string> parameters;  // declared boolean parameters (all start false)

    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
        states.push_back({std::move(name), std::move(clip)});
        return *this;
    }
    AnimatorController& AddTransition(std::string toState, std::string parameter, bool value) {
        transitions.push_back({std::move(toState), parameter, value});
        AddParameter(std::move(parameter));
        return *this;
    }
    AnimatorController& AddParameter(std::string parameter) {
        for (auto& p : parameters)
            if (p == parameter) return *this;
        parameters.push_back(std::move(parameter));
        return *this;
    }
};

class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // A per-object head start in seconds for looping clips, so a board of tiles does not move in lockstep.
    float timeOffset = 0;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;
    // Jumps to a state by name and plays its clip from the start.
    void Play(std::string_view state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }

    void Start() override;
    // Called by the animation system once per tick.
    void Step(float dt);

    // Installs the animation system into the engine's frame (once per process).
    static void InstallSystem();

private:
    // What one track of the current clip animates.
    struct Bound {
        Ref<SceneObject> object;  // unused for the animator's own object
        Ref<SpriteRenderer> renderer;
        const SceneObject* rendererOf = nullptr;  // whose renderer `renderer` is
    };

    const AnimatorController::State* Find(std::string_view state) const;
    void Enter(const AnimatorController::State& state);
    void Bind();
    SceneObject* TargetOf(Bound& bound, const std::string& path);
    SpriteRenderer* RendererOf(Bound& bound, const std::string& path);
    // The clip's tracks as the fields they write, made again whenever an object has been destroyed
    // since (Object::Deaths), or while a target is missing.
    void MakeWrites();
    // Writes the clip's pose at time_; `entering` a clip, its decorative tracks are written whatever
    // its rate of poses (see AnimationClip::posesPerSecond).
    void ApplyPose(bool entering = false);
    void FireEvents(float from, float to);
    // Index tables of the controller's transitions, made again when the controller changes.
    void Index();
    int ParameterSlot(std::string_view parameter);

    std::vector<std::pair<std::string, bool>> params_;  // few, so a flat list
    std::string state_;
    int stateIndex_ = -1;  // the first state of the controller with the name state_
    const AnimationClip* clip_ = nullptr;
    std::shared_ptr<const AnimationClip> clipHold_;
    std::vector<Bound> tracks_, spriteTracks_;
    struct Write {
        const AnimTrack* track;
        float* fields[2];  // ScaleXY writes both scales
        int count;
    };
    std::vector<Write> writes_;  // reused
    uint64_t writesAt_ = ~0ull;  // Object::Deaths() when writes_ was made
    bool writesComplete_ = false;
    const AnimatorController* indexed_ = nullptr;
    std::vector<int> transitionParameter_;  // per transition: its slot in params_
    std::vector<int> transitionState_;      // per transition: its state's index, -1 when there is none
    float time_ = 0;
    bool entered_ = false;
};

}  // namespace engine
