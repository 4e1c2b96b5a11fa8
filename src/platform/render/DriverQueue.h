#pragma once
// DriverQueue: keeps what a software GL driver holds of a frame small. Mesa's llvmpipe (the GL of a
// machine without a GPU) sorts a whole frame into its tiles before drawing any of it, and it stores its
// whole drawing state again, some 64 KB (mostly its table of every texture unit), at each change of
// texture or clip. A frame of 180 such changes held 12 MB until its present, and the heap keeps the
// pages of the largest frame for the rest of the run. On that driver, after every BatchesHeld changes
// the frame so far is handed over and drawn (SDL_RenderFlush, then glFinish), so no more than that many
// states are held at once; its threads would draw those pixels at the present anyway. Measured over a
// windowed bot round: 6 MiB less at the peak, for about 5 % more CPU on four rasteriser threads. Other
// renderers (a GPU's driver, SDL's software renderer, a browser's WebGL) are left alone.
//
//   queue.Bind(renderer);   // once per renderer
//   queue.Batch();          // at each new run of draws with one texture and clip

#include <SDL.h>

namespace engine {

class DriverQueue final {
public:
    static constexpr int BatchesHeld = 32;

    // Finds out whether `renderer` draws through llvmpipe (its GL context must be current).
    void Bind(SDL_Renderer* renderer);
    // A new batch is handed to the renderer: every BatchesHeld of them on llvmpipe, what was handed so far
    // is drawn before going on.
    void Batch();
    bool bounding() const { return finish_ != nullptr; }
    // Times what was handed over was drawn before the present (tests and figures).
    long finishes() const { return finishes_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    void (*finish_)() = nullptr;
    int held_ = 0;
    long finishes_ = 0;
};

}  // namespace engine
