#pragma once
// Accessibility: the player's choices about how the game shows itself, kept in the settings store.
//   reduced motion  "reduced_motion"  the decorative motion goes (animation tracks and particle effects
//                                     marked decorative: breathing, dancing and popping tiles, the finger
//                                     trail, puffs); what carries the game stays and keeps its timing,
//                                     so the same seed and input play the same game either way
//   high contrast   "high_contrast"   selected and hinted tiles get a thick dark outline
//   colour-blind    "colour_blind_tiles"  tiles take a palette that holds under protanopia, deuteranopia
//   friendly tiles                    and tritanopia, and each kind a mark of its own in a corner
//   large text      "large_text"      every label drawn a quarter larger (LargeTextScale), kept inside
//                                     its box
// Read from the store on first use (of each data folder); the command line can turn either on for one
// run without storing it.
//
//   if (engine::Accessibility::reducedMotion()) ...
//   engine::Accessibility::SetHighContrast(true);   // stored at once

namespace engine {

class Accessibility final {
public:
    static constexpr const char* ReducedMotionKey = "reduced_motion";
    static constexpr const char* HighContrastKey = "high_contrast";
    static constexpr const char* ColourBlindTilesKey = "colour_blind_tiles";
    static constexpr const char* LargeTextKey = "large_text";
    static constexpr float LargeTextScale = 1.25f;

    static bool reducedMotion();
    static bool highContrast();
    // The stored choices, as the settings popup shows them (a run's command line aside).
    static bool storedReducedMotion();
    static bool storedHighContrast();
    // Store the choice (1 or 0) and apply it from now on.
    static void SetReducedMotion(bool on);
    static void SetHighContrast(bool on);
    static bool colourBlindTiles();
    static bool largeText();
    static void SetColourBlindTiles(bool on);
    static void SetLargeText(bool on);
    // What labels are drawn at: 1, or LargeTextScale with large text.
    static float textScale();
    // On for this run whatever is stored (--reduced-motion, --high-contrast); false leaves the store's.
    static void ForceForRun(bool reducedMotion, bool highContrast);
    // Forgets what was read and forced (a new run, another data folder, tests).
    static void Reset();
};

}  // namespace engine
