#pragma once
// HeadlessLoop: the game without a window or a sound device, for tests, bots and tools. Ticks run as
// fast as the machine allows; nothing is drawn except the frame whose picture is asked for (the last
// one), into the renderer's off-screen 720 x 1280 picture.
//
//   engine::HeadlessLoop::Prepare();
//   engine::Engine::LoadScene("GamePlay");
//   long ran = engine::HeadlessLoop::Run(600, /*drawLast=*/true);
//   engine::Renderer::SaveScreenshot("shot.png");

namespace engine {

class HeadlessLoop final {
public:
    // Headless device services, the silent audio device and the off-screen renderer target.
    static void Prepare();
    // Runs `frames` ticks, or fewer when the game asks to quit. With drawLast the final tick is drawn.
    // Returns the number of ticks run.
    static long Run(long frames, bool drawLast);
};

}  // namespace engine
