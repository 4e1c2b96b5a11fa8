/*
 * Holds the run's first save problem in one process-wide state and passes it to the listener,
 * whichever of Report and SetListener comes first.
 */
#include "platform/device/SaveHealth.h"

#include "platform/core/Log.h"

namespace engine {
namespace {

struct State {
    std::optional<std::string> problem;
    // Means something only while a problem is set; before that it reads CannotWrite.
    SaveHealth::Reason reason = SaveHealth::Reason::CannotWrite;
    std::function<void(const std::string&)> listener;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void SaveHealth::Report(std::string problem, Reason reason) {
    auto& state = Current();
    if (state.problem) return;
    state.reason = reason;
    Log::Error("progress is not being saved: " + problem);
    // Stored before the listener runs, so a Report made from inside the listener returns at once
    // instead of calling it again.
    state.problem = std::move(problem);
    if (state.listener) state.listener(*state.problem);
}

const std::optional<std::string>& SaveHealth::Problem() {
    return Current().problem;
}

SaveHealth::Reason SaveHealth::ProblemReason() {
    return Current().reason;
}

void SaveHealth::SetListener(std::function<void(const std::string&)> listener) {
    auto& state = Current();
    state.listener = std::move(listener);
    if (state.listener && state.problem) state.listener(*state.problem);
}

void SaveHealth::Reset() {
    Current() = State{};
}

}  // namespace engine
