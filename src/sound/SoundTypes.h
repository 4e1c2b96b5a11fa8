#pragma once
// The four cue enumerations. Every screen names its sounds by these and never handles a clip; the sound
// manager's tables map each value to a clip. Values are fixed: they are part of the game's design.
//
//   SoundManager::instance->PlaySFX(SFX::EAT_1);
//   for (SFX cue : CueInfo<SFX>::all) ...;  CueName(SFX::EAT_1) == "EAT_1"

#include <array>
#include <cstdint>
#include <string_view>

namespace tumbleton {

enum class BGM : int32_t {
    GAME_DAY = 0,
    GAME_NIGHT = 1,
    MENU_DAY = 2,
    MENU_NIGHT = 3,
    END_GAME = 4,
    LOADING = 5
};

enum class SFX : int32_t {
    OPEN_DIALOG = 0,
    CLICK_BUTTON = 1,
    MISS_COMBO = 2,
    BLOCK_YELL = 3,
    EAT_BLOCK_FAIL = 4,
    EAT_1 = 5,
    HENTAI = 6,
    BUNNY = 7,
    BIRD_FLY = 8,
    BIRD_PERCHE = 9,
    DOG = 10,
    STORY = 11,
    BUNHIN = 12,
    CAUVONG = 13,
    LUOIHAI = 14,
    MAYCAY = 15,
};

// Countdown and round-clock voices.
enum class STARTOVER : int32_t {
    LAST_7S = 0,
    COUNT03_START = 1,
    COUNT02_START = 2,
    COUNT01_START = 3,
    START = 4,
    TIME_OVER = 5,
};

// Tile voices, one per tile kind plus a fallback.
enum class BLOCKSOUND : int32_t {
    APPLE_HAPPY = 0,
    CARROT_HAPPY = 1,
    CHILI_HAPPY = 2,
    CORN_HAPPY = 3,
    EGGPLANT_HAPPY = 4,
    PINEAPPLE_HAPPY = 5,
    PUMPKIN_HAPPY = 6,
    PURPLEONION_HAPPY = 7,
    STRAWBERRY_HAPPY = 8,
    SUN_HAPPY = 9,
    TOMATO_HAPPY = 10,
    BIRD_HAPPY = 11,
    BUNNY_HAPPY = 12,
    PUPPY_HAPPY = 13,
    DEFAULT = 14,
};

// Every value of a cue enumeration in order, its printable names, and the table's own name. Used to fill
// the manager's tables, to make the sound bank and to name the files of the sound tool.
template <typename Cue>
struct CueInfo;

template <typename Cue, size_t N>
struct CueList {
    static constexpr std::array<Cue, N> MakeAll() {
        std::array<Cue, N> all{};
        for (size_t i = 0; i < N; ++i) all[i] = static_cast<Cue>(i);
        return all;
    }
    static constexpr std::array<Cue, N> all = MakeAll();
};

template <>
struct CueInfo<BGM> : CueList<BGM, 6> {
    static constexpr std::string_view table = "BGM";
    static constexpr std::array<std::string_view, 6> names{"GAME_DAY",   "GAME_NIGHT", "MENU_DAY",
                                                           "MENU_NIGHT", "END_GAME",   "LOADING"};
};

template <>
struct CueInfo<SFX> : CueList<SFX, 16> {
    static constexpr std::string_view table = "SFX";
    static constexpr std::array<std::string_view, 16> names{
        "OPEN_DIALOG", "CLICK_BUTTON", "MISS_COMBO",  "BLOCK_YELL", "EAT_BLOCK_FAIL", "EAT_1",  "HENTAI",
        "BUNNY",       "BIRD_FLY",     "BIRD_PERCHE", "DOG",        "STORY",          "BUNHIN", "CAUVONG",
        "LUOIHAI",     "MAYCAY"};
};

template <>
struct CueInfo<STARTOVER> : CueList<STARTOVER, 6> {
    static constexpr std::string_view table = "STARTOVER";
    static constexpr std::array<std::string_view, 6> names{"LAST_7S",       "COUNT03_START", "COUNT02_START",
                                                           "COUNT01_START", "START",         "TIME_OVER"};
};

template <>
struct CueInfo<BLOCKSOUND> : CueList<BLOCKSOUND, 15> {
    static constexpr std::string_view table = "BLOCKSOUND";
    static constexpr std::array<std::string_view, 15> names{
        "APPLE_HAPPY",     "CARROT_HAPPY",  "CHILI_HAPPY",       "CORN_HAPPY",       "EGGPLANT_HAPPY",
        "PINEAPPLE_HAPPY", "PUMPKIN_HAPPY", "PURPLEONION_HAPPY", "STRAWBERRY_HAPPY", "SUN_HAPPY",
        "TOMATO_HAPPY",    "BIRD_HAPPY",    "BUNNY_HAPPY",       "PUPPY_HAPPY",      "DEFAULT"};
};

template <typename Cue>
constexpr std::string_view CueName(Cue cue) {
    const auto index = static_cast<size_t>(cue);
    return index < CueInfo<Cue>::names.size() ? CueInfo<Cue>::names[index] : std::string_view("?");
}

}  // namespace tumbleton
