#include "App.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "AppIcon.h"
#include "AutoPlay.h"
#include "CommandLine.h"
#include "LateLibraries.h"
#include "Replay.h"
#include "RoundLog.h"
#include "RunSummary.h"
#include "daily/DailyDate.h"
#include "daily/DailyFarm.h"
#include "menus/Scenes.h"
#include "platform/Systems.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/device/Accessibility.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Network.h"
#include "platform/device/OutputFile.h"
#include "platform/device/SaveHealth.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlLoop.h"
#include "platform/sdl/SdlMessage.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WebLoop.h"
#include "platform/ui/UiSystem.h"
#include "profile/Attributes.h"
#include "profile/PersistentState.h"
#include "profile/SaveCommand.h"
#include "scenes/CatalogueCheck.h"
#include "scenes/SceneRegistry.h"
#include "scenes/advert/DesktopServices.h"
#include "social/SocialConfig.h"
#include "sound/SoundBank.h"

#if defined(__SANITIZE_ADDRESS__)
#define TUMBLETON_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBLETON_LEAK_CHECKED 1
#endif
#endif

namespace tumbleton {

#ifndef TUMBLETON_VERSION
#define TUMBLETON_VERSION "unknown"
#endif
#ifndef TUMBLETON_APP_ID
#define TUMBLETON_APP_ID ""
#endif
#ifndef TUMBLETON_COPYRIGHT_YEAR
#define TUMBLETON_COPYRIGHT_YEAR "2026"
#endif

namespace {

constexpr int Done = 0;
constexpr int CouldNotRun = 1;
constexpr int BadUsage = 2;
constexpr const char* StartScene = Scenes::STORY;
// The process ends after this run (RunAppAndExit), so the window's teardown is left to its exit.
bool processEndsAfterRun = false;

std::string ScenesInBuild() {
    std::string names;
    // The scenes the game is made of, for telling a player which ones this build has.
    for (const char* name : Scenes::All)
        if (engine::Engine::HasScene(name)) names += (names.empty() ? "" : ", ") + std::string(name);
    return names.empty() ? "none" : names;
}

// The data folders the outputs keep off before the run has chosen its own: --data-dir's too.
std::vector<std::filesystem::path> FoldersToSpare(const CommandLine& o) {
    if (o.dataDir) return {*o.dataDir};
    return {};
}

// Done, or BadUsage (and a line on `err`) when an output of the run would land on a save.
int CheckOutputs(const CommandLine& o, std::ostream& err) {
    const std::pair<const char*, const std::optional<std::filesystem::path>*> outputs[] = {
        {"--log", &o.logFile}, {"--record", &o.record}, {"--screenshot", &o.screenshot}};
    for (const auto& [option, file] : outputs) {
        if (!*file || engine::OutputFile::Refusal(**file, FoldersToSpare(o)).empty()) continue;
        err << "tumbleton: " << option << " would write over " << (*file)->string()
            << ", which the game keeps saves in; choose another file\n";
        return BadUsage;
    }
    return Done;
}

// Where the debug log goes for this run; closes the file at the end of the run.
class LogSink final {
public:
    ~LogSink() {
        engine::Log::SetSink(nullptr);
        if (file_) std::fclose(file_);
    }
    // Done, or the exit code (and a line on `err`) when the log would write over a save or cannot be written.
    int Open(const CommandLine& o, std::ostream& err) {
        if (o.verbose) engine::Log::SetSink(stderr);
        if (!o.logFile) return Done;
        std::string error;
        file_ = engine::OutputFile::Open(*o.logFile, error, FoldersToSpare(o));
        if (!file_) {
            err << "tumbleton: cannot write the log file '" << o.logFile->string() << "': " << error << "\n";
            return CouldNotRun;
        }
        engine::Log::SetSink(file_);
        return Done;
    }

private:
    std::FILE* file_ = nullptr;
};

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// In the GNU form, which packagers' tools (help2man among them) read.
std::string VersionText() {
    return std::string("tumbleton ") + TUMBLETON_VERSION +
           "\n"
           "Copyright (C) " TUMBLETON_COPYRIGHT_YEAR
           " the Tumbleton authors\n"
           "License MIT: <https://opensource.org/licenses/MIT>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

int NoWindow(const std::string& why, std::ostream& err) {
    err << "tumbleton: " << why << ".\n"
        << "To run without a window: tumbleton --headless --frames N [--screenshot shot.png]\n";
    return CouldNotRun;
}

// A fresh folder for a replay of its own, removed when the run ends.
class ScratchFolder final {
public:
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // Empty when no folder could be made.
    const std::filesystem::path& Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbleton-replay-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        return path_;
    }

private:
    std::filesystem::path path_;
};

// What a run plays: its seed, hour and start scene, from the command line or from a recording.
struct Run {
    uint64_t seed = 0;
    std::optional<int> hour;
    std::string scene;
    std::optional<Replay::Tape> tape;
    std::string profile;                    // the profile's fingerprint as the run began
    Replay::Adverts adverts;                // as the run shows them (a replay: as recorded)
    std::shared_ptr<ScratchFolder> folder;  // a replay's own folder, kept until the run ends
};

// How many ticks the run may take: --frames; else, for the bot, as many as its rounds take (it stops
// the run itself, also when a round hangs); else one headless frame or, in a window, as long as the
// player plays (0).
long FrameLimit(const CommandLine& o, const Run& run) {
    if (run.tape) return run.tape->frames;
    if (o.frames) return *o.frames;
    if (o.autoplay) return o.headless ? std::numeric_limits<long>::max() : 0;
    return o.headless ? 1 : 0;
}

// Runs the game on the chosen backend; returns the frames run, or -1 when it could not start.
// The window, its sound and the first scene; false (with the message) when no window can open.
bool OpenWindow(const std::string& scene, std::ostream& err) {
    engine::SdlWindow::SetIdentity({"Tumbleton", TUMBLETON_APP_ID, AppIcon::Surface});
    std::string why;
    if (!engine::SdlLoop::Open(why)) {
        engine::SdlLoop::Close();
        NoWindow(why, err);
        return false;
    }
    // The text's library loads on a worker thread while the first scene is built and its shapes drawn,
    // and is there by its first text. Not sooner: the dynamic loader loads one library at a time, and
    // SDL loads the display's and the GL driver's own as it opens the window, which a load beside it
    // held up by about 5 ms.
    LateLibraries::Preload();
    // Only a sound card plays the clips' samples; it gets them made once the first frame is shown.
    if (engine::AudioDevice::Current().name() == "mixer") engine::SdlLoop::AfterFirstFrame(SoundBank::WarmUp);
    engine::Engine::LoadScene(scene);
    return true;
}

long RunBackend(const CommandLine& o, const Run& run, std::ostream& err) {
    if (o.headless) {
        engine::HeadlessLoop::Prepare();
        engine::Engine::LoadScene(run.scene);
        return engine::HeadlessLoop::Run(FrameLimit(o, run), o.screenshot.has_value());
    }
    if (!OpenWindow(run.scene, err)) return -1;
    return engine::SdlLoop::Run(FrameLimit(o, run));
}

// The game's data cannot be used: said on the terminal and, for a game with a window, in a plain window
// of its own, before anything of the run is settled or saved. Returns the exit code.
int BadGameData(const CommandLine& o, const std::vector<std::string>& problems, std::ostream& err) {
    const std::string message = CatalogueCheck::Message(problems);
    err << "tumbleton: " << message << "\n";
    if (!o.headless) {
        std::string sentence = message;  // in a window of its own, not after "tumbleton: "
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        engine::SdlMessage::Show("Tumbleton cannot start", sentence);
    }
    return CouldNotRun;
}

// The strip's words: why nothing is saved, in terms a player can act on (close the other game, look
// at the file's permissions).
const char* SaveProblemOnScreen(engine::SaveHealth::Reason reason) {
    switch (reason) {
        case engine::SaveHealth::Reason::InUse:
            return "Another Tumbleton is open: not saving";
        case engine::SaveHealth::Reason::CannotRead:
            return "Your save cannot be read: not saving";
        case engine::SaveHealth::Reason::CannotWrite:
            break;
    }
    return "Progress is not being saved";
}

constexpr const char* DailyTapeHook = "daily-tape";

// Every daily round is kept as a recording in the data folder: from the tick its scene begins to its
// settle, with the profile and hour it began with, so --replay plays it again to the same score.
void KeepDailyTapes(const Replay::Adverts& adverts) {
    struct Begun {
        std::string profile;
        int hour = 12;
    };
    static Begun begun;
    engine::Engine::AddSceneLoadedHook(DailyTapeHook, [](engine::Scene& scene) {
        if (scene.name() != std::string_view(Scenes::GAME_PLAY) || !tumbleton::DailyFarm::Playing()) {
            Replay::EndSide();  // no daily round (any more): nothing to keep
            return;
        }
        Replay::BeginSide();
        begun = {Replay::Fingerprint(), engine::LocalClock::Hour()};
    });
    tumbleton::DailyFarm::SetTapeKeeper([adverts](const std::filesystem::path& file) {
        const tumbleton::DailyDate& date = tumbleton::DailyFarm::Date();
        Replay::Tape facts{tumbleton::DailyFarm::SeedOf(date),
                           begun.hour,
                           Scenes::GAME_PLAY,
                           begun.profile,
                           Replay::SideTicks() + 3,
                           {},
                           adverts,
                           date.ToString()};
        std::string error;
        const bool kept = Replay::SaveSide(file, facts, error);
        Replay::EndSide();  // the round is over: what comes after it is no part of its recording
        if (kept) return true;
        engine::Log::Error("the daily farm's recording is not kept: " + error);
        return false;
    });
}

// Data folder, clock, seed, systems and scenes.
void SetUp(const CommandLine& o, Run& run, const std::filesystem::path& dataFolder) {
    // This run's profile is the one in its own folder, and its touches its own, whatever an earlier run
    // in this process left.
    ResetPersistentState();
    engine::UiSystem::Reset();
    // The folder is locked at once, so a second game says so before anything else.
    if (!dataFolder.empty())
        engine::DataFolder::Set(dataFolder);
    else
        engine::DataFolder::Path();
    // A recorded run keeps one hour throughout, so its replay sees the same one.
    if (run.hour) engine::LocalClock::PinHour(*run.hour);
    if (o.date)
        tumbleton::DailyDate::Pin(*tumbleton::DailyDate::Parse(*o.date));
    else
        tumbleton::DailyDate::Unpin();
    tumbleton::DailyFarm::Reset();
    if (run.tape && run.tape->daily)
        tumbleton::DailyFarm::Choose(*tumbleton::DailyDate::Parse(*run.tape->daily));
    engine::Random::Seed(run.seed);
    engine::Device::ClearQuit();
    // A failed save is said once on the terminal and stays on the screen, so nobody plays on in vain.
    engine::SaveHealth::SetListener([](const std::string& problem) {
        engine::Log::Problem("save", "progress is not being saved: " + problem,
                             SaveProblemOnScreen(engine::SaveHealth::ProblemReason()));
    });
    engine::InstallSystems();
    RegisterScenes();
    const SocialConfig& social = SocialConfig::Shared();
    engine::Network::SetReachable(o.offline ? std::optional<bool>(false) : social.reachable);
    DesktopServices services = DesktopServices::From(social.ads, o.noAds);
    // A run without a player's window, or with a data folder of its own, keeps what it shares inside that
    // folder: never the player's own pictures.
    if (o.headless || o.dataDir) services.picturesFolder = engine::DataFolder::Path() / "Pictures";
    if (run.tape && run.tape->adverts) {
        services.adsOn = run.tape->adverts->on;
        services.adSeconds = run.tape->adverts->loadSeconds;
    }
    services.Install();
    run.adverts = {services.adsOn, services.adSeconds};
    if (o.autoplay)
        AutoPlay::Arm(o.rounds.value_or(1), o.randomPauses,
                      BotPace::Named(o.botPace.value_or("person")).value(),
                      o.botInput == "keys" ? BotInput::Keys : BotInput::Pointer,
                      BotShopNamed(o.botShop.value_or("cheapest")).value(), o.botDaily, o.botLastTrip);
    if (o.autoplay || run.tape) RoundLog::Arm(run.seed);
    run.profile = Replay::Fingerprint();
    if (o.record) Replay::Record();
    if (run.tape) Replay::Play(*run.tape);
    if (!run.tape) KeepDailyTapes(run.adverts);
}

void TearDown(const CommandLine& o) {
    Replay::Stop();
    engine::Engine::AddSceneLoadedHook(DailyTapeHook, [](engine::Scene&) {});
    tumbleton::DailyFarm::SetTapeKeeper(nullptr);
    tumbleton::DailyFarm::Reset();
    tumbleton::DailyDate::Unpin();
    RoundLog::Disarm();
    if (o.autoplay) AutoPlay::Disarm();
    engine::SaveHealth::SetListener(nullptr);
    engine::Engine::Shutdown();
    engine::Engine::SetDrawing(false);
    engine::Device::ClearQuit();
    if (!o.headless) processEndsAfterRun ? engine::SdlLoop::Leave() : engine::SdlLoop::Close();
    engine::Renderer::Shutdown();
    engine::DataFolder::Release();
}

std::string StartSceneOf(const CommandLine& o) {
    if (o.scene) return *o.scene;
    return o.autoplay ? AutoPlay::Scene : StartScene;
}

// The run's seed, hour and scene; from the recording for a replay. False (and a line on `err`) when
// the recording cannot be played.
bool ChooseRun(const CommandLine& o, Run& run, std::ostream& err) {
    if (!o.replay) {
        run.seed = o.seed.value_or(FreshSeed());
        run.hour = o.hour;
        if (o.record && !run.hour) run.hour = engine::LocalClock::Hour();
        run.scene = StartSceneOf(o);
        return true;
    }
    std::string error;
    run.tape = Replay::Load(*o.replay, error);
    if (!run.tape) {
        err << "tumbleton: " << error << "\n";
        return false;
    }
    run.seed = run.tape->seed;
    run.hour = run.tape->hour;
    run.scene = run.tape->scene;
    return true;
}

// How evenly the window kept its 60 Hz pace: intervals between the loop's passes that ran ticks.
void ReportFrameTimings(RunSummary& summary) {
    const engine::FrameTimings& t = engine::SdlLoop::timings();
    summary.Set("framesPresented", static_cast<int64_t>(t.presented()));
    summary.Set("frameIntervalP50Ms", t.PercentileMs(50));
    summary.Set("frameIntervalP99Ms", t.PercentileMs(99));
    summary.Set("frameIntervalMaxMs", t.maxMs());
    summary.Set("framesOver25Ms", static_cast<int64_t>(t.over25Ms()));
    summary.Set("frameIntervals", static_cast<int64_t>(t.intervals()));
    // The presents' own durations: a present that stalls shows here, not in the intervals.
    summary.Set("presentP50Ms", t.presents().PercentileMs(50));
    summary.Set("presentP99Ms", t.presents().PercentileMs(99));
    summary.Set("presentMaxMs", t.presents().maxMs());
    summary.Set("presentsOver16Ms", static_cast<int64_t>(t.presents().over()));
    summary.Set("catchUpTicks", static_cast<int64_t>(engine::SdlLoop::catchUpTicks()));
    // What each drawn frame asked of the GPU: draw calls, the batches SDL sends as one draw, the changes
    // of clip and the copies over the whole window.
    const engine::DrawCounts& draws = engine::Renderer::drawCounts();
    summary.Set("drawCallsP50", static_cast<int64_t>(draws.CallsPercentile(50)));
    summary.Set("drawCallsMax", static_cast<int64_t>(draws.callsMax()));
    summary.Set("drawBatchesP50", static_cast<int64_t>(draws.BatchesPercentile(50)));
    summary.Set("drawBatchesMax", static_cast<int64_t>(draws.batchesMax()));
    summary.Set("drawClipsP50", static_cast<int64_t>(draws.ClipsPercentile(50)));
    summary.Set("drawClipsMax", static_cast<int64_t>(draws.clipsMax()));
    summary.Set("drawWholeCopiesP50", static_cast<int64_t>(draws.WholeCopiesPercentile(50)));
    summary.Set("drawWholeCopiesMax", static_cast<int64_t>(draws.wholeCopiesMax()));
}

void PrintSummary(const CommandLine& o, long frames, uint64_t seed, std::ostream& out) {
    RunSummary summary;
    summary.Set("frames", static_cast<int64_t>(frames));
    engine::Scene* active = engine::Engine::ActiveScene();
    summary.Set("scene", active ? std::string_view(active->name()) : std::string_view());
    summary.Set("seed", seed);
    summary.Set("headless", o.headless);
    if (o.screenshot) summary.Set("screenshot", o.screenshot->string());
    if (o.autoplay) AutoPlay::Report(summary);
    if (o.replay) {
        summary.Set("rounds", static_cast<int64_t>(RoundLog::Count()));
        summary.Set("scores", RoundLog::Scores());
    }
    if (o.autoplay || o.replay) {
        summary.Set("gold", static_cast<int64_t>(Attributes::GetGold()));
        summary.Set("gems", static_cast<int64_t>(Attributes::GetGem()));
        summary.Set("level", static_cast<int64_t>(Attributes::GetCurrentLevel()));
        summary.Set("exp", static_cast<int64_t>(Attributes::GetCurrentExp()));
        RoundLog::Report(summary);
    }
    if (!o.headless) ReportFrameTimings(summary);
    if (engine::SaveHealth::Problem()) summary.Set("saved", false);
    summary.Write(out);
    out << '\n';
}

// After the run: the bot's verdict and the screenshot. Returns the exit code.
int Finish(const CommandLine& o, long frames, std::ostream& err) {
    if (frames < 0) return CouldNotRun;
    if (o.autoplay && !o.frames && !AutoPlay::Finished()) {
        err << "tumbleton: the bot did not finish its " << o.rounds.value_or(1) << " round(s): "
            << (AutoPlay::Hang().empty() ? "the game stopped after " + std::to_string(frames) + " frames"
                                         : AutoPlay::Hang())
            << "\n";
        return CouldNotRun;
    }
    if (o.screenshot && !engine::Renderer::SaveScreenshot(*o.screenshot)) {
        err << "tumbleton: cannot write the screenshot '" << o.screenshot->string() << "'\n";
        return CouldNotRun;
    }
    return Done;
}

// Writes the recording of a run that played; false (and a line on `err`) when it cannot.
bool SaveRecording(const CommandLine& o, const Run& run, long frames, std::ostream& err) {
    if (!o.record || frames <= 0) return true;
    std::string error;
    if (Replay::Save(*o.record,
                     {run.seed, run.hour.value_or(12), run.scene, run.profile, frames, {}, run.adverts},
                     error))
        return true;
    err << "tumbleton: " << error << "\n";
    return false;
}

// After the loop: the verdict, the recording, the summary and the teardown. Returns the exit code.
int EndRun(const CommandLine& o, const Run& run, long frames, std::ostream& out, std::ostream& err) {
    const uint64_t seed = run.seed;
    int code = Finish(o, frames, err);
    if (!SaveRecording(o, run, frames, err) && code == Done) code = CouldNotRun;
    if (code == Done && o.json) PrintSummary(o, frames, seed, out);
    // A run that played but could not keep its progress still ends in failure; the problem's line was
    // printed when it happened, and the summary says "saved":false.
    if (code == Done && engine::SaveHealth::Problem()) code = CouldNotRun;
    SoundBank::FinishWarmUp();
    TearDown(o);
    return code;
}

#ifdef __EMSCRIPTEN__
// In a browser page the frames come after main has returned, so the run is ended by its last frame, and
// what it needs until then (the log above all) goes with it.
int RunInBrowser(const CommandLine& o, const Run& run, std::shared_ptr<LogSink> log, std::ostream& out,
                 std::ostream& err) {
    if (!OpenWindow(run.scene, err)) return EndRun(o, run, -1, out, err);
    engine::WebLoop::Start(FrameLimit(o, run), [o, run, log, &out, &err] {
        EndRun(o, run, engine::SdlLoop::ticksRun(), out, err);
    });
    return Done;
}
#endif

int Play(const CommandLine& o, std::ostream& out, std::ostream& err) {
    if (std::string why; !o.headless && !engine::SdlLoop::DisplayAvailable(why)) return NoWindow(why, err);
    // Each run tells its own problems.
    engine::Log::ClearProblems();
    engine::SaveHealth::Reset();
    engine::AudioDevice::SetMuted(false);
    engine::AudioDevice::SetPaused(false);
    engine::Accessibility::Reset();
    engine::Accessibility::ForceForRun(o.reducedMotion, o.highContrast);
    auto log = std::make_shared<LogSink>();
    if (const int code = CheckOutputs(o, err); code != Done) return code;
    if (const int code = log->Open(o, err); code != Done) return code;
    // Every catalogue is whole before anything is settled or saved: no built-in balance stands in.
    if (const auto problems = CatalogueCheck::Run(); !problems.empty()) return BadGameData(o, problems, err);
    Run run;
    if (!ChooseRun(o, run, err)) return CouldNotRun;
    // A replay plays in a folder of its own unless told otherwise, so it never touches a player's saves.
    std::filesystem::path folder = o.dataDir.value_or(std::filesystem::path());
    if (run.tape && folder.empty()) {
        run.folder = std::make_shared<ScratchFolder>();
        if ((folder = run.folder->Make()).empty()) {
            err << "tumbleton: cannot make a folder for the replay in "
                << std::filesystem::temp_directory_path() << "\n";
            return CouldNotRun;
        }
    }
    SetUp(o, run, folder);
    const std::string& scene = run.scene;
    // A daily round plays without the profile's avatar, item or lesson, so its replay needs no profile.
    if (run.tape && !run.tape->daily && run.profile != run.tape->profile) {
        err << "tumbleton: the replay began from another profile than this data folder holds; play it in a "
               "fresh folder (leave out --data-dir) or in a copy of the one it was recorded in\n";
        SoundBank::FinishWarmUp();
        TearDown(o);
        return CouldNotRun;
    }
    if (!engine::Engine::HasScene(scene)) {
        err << "tumbleton: "
            << (o.scene ? "unknown scene '" + scene + "'"
                        : "the start scene \"" + scene + "\" is not in this build yet")
            << " (scenes in this build: " << ScenesInBuild() << ")\n";
        SoundBank::FinishWarmUp();
        TearDown(o);
        return o.scene ? BadUsage : CouldNotRun;
    }
#ifdef __EMSCRIPTEN__
    if (!o.headless) return RunInBrowser(o, run, std::move(log), out, err);
#endif
    return EndRun(o, run, RunBackend(o, run, err), out, err);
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
            out << VersionText();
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

void RunAppAndExit(int argc, char** argv) {
#ifdef TUMBLETON_LEAK_CHECKED
    // LeakSanitizer looks at what is left at a normal exit: a build that checks for leaks tears all down
    // and exits as before, so that no leak hides behind the fast way out.
    std::exit(RunApp(argc, argv));
#endif
    processEndsAfterRun = true;
    const int code = RunApp(argc, argv);
    // The summary and the log are out, the profile written through (each save is durable when made)
    // and the data folder's lock let go; what is left is memory, which the system frees at once.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace tumbleton
