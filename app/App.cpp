#include "App.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "CommandLine.h"
#include "RunSummary.h"
#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalClock.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlLoop.h"
#include "profile/SaveCommand.h"
#include "scenes/Scenes.h"

#ifndef TUMBLETON_VERSION
#define TUMBLETON_VERSION "unknown"
#endif

namespace {

constexpr int Done = 0;
constexpr int CouldNotRun = 1;
constexpr int BadUsage = 2;
constexpr const char* StartScene = "Story";
// The scenes the game is made of, for telling a player which ones this build has.
constexpr const char* GameScenes[] = {"Story", "Login", "Loading", "MainMenu", "GamePlay"};

std::string ScenesInBuild() {
    std::string names;
    for (const char* name : GameScenes)
        if (engine::Engine::HasScene(name)) names += (names.empty() ? "" : ", ") + std::string(name);
    return names.empty() ? "none" : names;
}

// Where the debug log goes for this run; closes the file at the end of the run.
class LogSink final {
public:
    ~LogSink() {
        engine::Log::SetSink(nullptr);
        if (file_) std::fclose(file_);
    }
    bool Open(const CommandLine& o, std::ostream& err) {
        if (o.verbose) engine::Log::SetSink(stderr);
        if (!o.logFile) return true;
        file_ = std::fopen(o.logFile->c_str(), "w");
        if (!file_) {
            err << "tumbleton: cannot write the log file '" << o.logFile->string() << "'\n";
            return false;
        }
        engine::Log::SetSink(file_);
        return true;
    }

private:
    std::FILE* file_ = nullptr;
};

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

int NoWindow(const std::string& why, std::ostream& err) {
    err << "tumbleton: " << why << ".\n"
        << "To run without a window: tumbleton --headless --frames N [--screenshot shot.png]\n";
    return CouldNotRun;
}

// Runs the game on the chosen backend; returns the frames run, or -1 when it could not start.
long RunBackend(const CommandLine& o, const std::string& scene, std::ostream& err) {
    if (o.headless) {
        engine::HeadlessLoop::Prepare();
        engine::Engine::LoadScene(scene);
        return engine::HeadlessLoop::Run(o.frames.value_or(1), o.screenshot.has_value());
    }
    std::string why;
    if (!engine::SdlLoop::Open(why)) {
        engine::SdlLoop::Close();
        NoWindow(why, err);
        return -1;
    }
    engine::Engine::LoadScene(scene);
    return engine::SdlLoop::Run(o.frames.value_or(0));
}

int Play(const CommandLine& o, std::ostream& out, std::ostream& err) {
    if (o.autoplay) {
        err << "tumbleton: --autoplay is not available in this build: the bot is not written yet\n";
        return BadUsage;
    }
    if (std::string why; !o.headless && !engine::SdlLoop::DisplayAvailable(why)) return NoWindow(why, err);
    LogSink log;
    if (!log.Open(o, err)) return CouldNotRun;
    if (o.dataDir) engine::DataFolder::Set(*o.dataDir);
    if (o.hour) engine::LocalClock::PinHour(*o.hour);
    const uint64_t seed = o.seed.value_or(FreshSeed());
    engine::Random::Seed(seed);
    engine::InstallSystems();
    RegisterScenes();
    const std::string scene = o.scene.value_or(StartScene);
    if (!engine::Engine::HasScene(scene)) {
        err << "tumbleton: "
            << (o.scene ? "unknown scene '" + scene + "'"
                        : "the start scene \"" + scene + "\" is not in this build yet")
            << " (scenes in this build: " << ScenesInBuild() << ")\n";
        return o.scene ? BadUsage : CouldNotRun;
    }
    const long frames = RunBackend(o, scene, err);
    int code = frames < 0 ? CouldNotRun : Done;
    if (code == Done && o.screenshot && !engine::Renderer::SaveScreenshot(*o.screenshot)) {
        err << "tumbleton: cannot write the screenshot '" << o.screenshot->string() << "'\n";
        code = CouldNotRun;
    }
    if (code == Done && o.json) {
        RunSummary summary;
        summary.Set("frames", static_cast<int64_t>(frames));
        engine::Scene* active = engine::Engine::ActiveScene();
        summary.Set("scene", active ? std::string_view(active->name()) : std::string_view());
        summary.Set("seed", seed);
        summary.Set("headless", o.headless);
        if (o.screenshot) summary.Set("screenshot", o.screenshot->string());
        out << summary.ToJson() << '\n';
    }
    engine::Engine::Shutdown();
    engine::Engine::SetDrawing(false);
    if (!o.headless) engine::SdlLoop::Close();
    engine::Renderer::Shutdown();
    return code;
}

}  // namespace

int RunApp(int argc, char** argv, std::ostream& out, std::ostream& err) {
    const CommandLine::Parsed parsed = CommandLine::Parse(argc, argv);
    if (!parsed.error.empty()) {
        err << "tumbleton: " << parsed.error << "\nTry 'tumbleton --help'.\n";
        return BadUsage;
    }
    switch (parsed.options.action) {
        case CommandLine::Action::Help:
            out << CommandLine::Usage();
            return Done;
        case CommandLine::Action::Version:
            out << "tumbleton " << TUMBLETON_VERSION << '\n';
            return Done;
        case CommandLine::Action::Save:
            return RunSaveCommand(argc - 1, argv + 1, std::cin, out, err);
        case CommandLine::Action::Play:
            break;
    }
    return Play(parsed.options, out, err);
}

int RunApp(int argc, char** argv) {
    return RunApp(argc, argv, std::cout, std::cerr);
}
