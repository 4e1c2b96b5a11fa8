#pragma once
// Replay: `--record FILE` and `--replay FILE`. A recording holds what makes a run what it was: the seed,
// the hour the round saw, the start scene, a fingerprint of the profile the run began with, the adverts
// (on, and their load time, or off), every input
// event by the tick it reached the game (the bot's finger and a player's alike), and how many ticks the
// run took. A replay runs the same ticks again from the same seed, hour, scene and profile, with the
// recorded events standing in for the live ones, so its rounds end at the same scores and the profile
// ends the same. A file that is not a recording, or a profile other than the recorded one, is refused
// with a clear message and nothing run.
//
//   Replay::Record();  ... run ...  Replay::Save(file, {seed, hour, scene, profile, frames, {}, ads}, error);
//   auto tape = Replay::Load(file, error);  Replay::Play(*tape);  ... run tape->frames ticks ...

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace tumbleton {

class Replay final {
public:
    struct Event {
        long tick = 0;
        engine::InputEvent input;
    };
    // Whether adverts showed, and how long one took to load: an advert covers the game and takes the
    // taps that close it, so the same input replays the same run only with the same adverts.
    struct Adverts {
        bool on = true;
        float loadSeconds = 2;
    };
    struct Tape {
        uint64_t seed = 0;
        int hour = 12;
        std::string scene;
        std::string profile;  // Fingerprint() when the run began
        long frames = 0;
        std::vector<Event> events;
        std::optional<Adverts> adverts;  // absent in a recording that did not keep them: as set now
        // The daily farm's date for a recording of one daily round (from its scene to its result): the
        // replay plays that farm, and since the farm uses no avatar, item or lesson, in any profile.
        std::optional<std::string> daily;
    };

    // Starts keeping every tick's input events.
    static void Record();
    // Writes what was kept, with the run's facts, to `file` (atomically); false and `error` when not.
    static bool Save(const std::filesystem::path& file, Tape facts, std::string& error);
    static std::optional<Tape> Load(const std::filesystem::path& file, std::string& error);
    // The tape's events stand in for the live input from the next tick on.
    static void Play(Tape tape);
    // Takes the recorder and the player away.
    static void Stop();

    // A second tape beside --record's: from now on (the tick a daily round's scene begins) until EndSide,
    // the next BeginSide or Stop. SaveSide writes it with its facts; the frames are the ticks it has kept
    // plus a few, so a replay reaches the settle. EndSide (once the round is kept, or left) lets its
    // events go, so the rounds after a daily one are not kept in memory too.
    static void BeginSide();
    static void EndSide();
    static bool SaveSide(const std::filesystem::path& file, Tape facts, std::string& error);
    static long SideTicks();

    // The profile as it is stored: every field of the key table and the purchase lists, as one line.
    static std::string Fingerprint();

    static constexpr const char* Header = "# Tumbleton replay 1";
};

}  // namespace tumbleton
