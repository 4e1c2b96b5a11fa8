/*
 * Counts batches and, once Bind has recognised llvmpipe, has the frame so far drawn at every 32nd;
 * elsewhere finish_ stays null and Batch returns at once.
 */
#include "platform/render/DriverQueue.h"

#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr unsigned GlRenderer = 0x1F01;  // GL_RENDERER

// Whether the current GL context draws with llvmpipe; its glFinish then, or nullptr.
void (*SoftwareGlFinish(SDL_Renderer* renderer))() {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return nullptr;
#else
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return nullptr;
    // The prefix also admits SDL's "opengles" and "opengles2"; glGetString needs a current
    // context.
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!getString || !finish) return nullptr;
    const auto* name = reinterpret_cast<const char*>(getString(GlRenderer));
    if (!name || !std::strstr(name, "llvmpipe")) return nullptr;
    Log::Debug(std::string("Drawing on ") + name + ": a frame is handed over every " +
               std::to_string(DriverQueue::BatchesHeld) + " batches, so the driver holds little of it");
    return finish;
#endif
}

}  // namespace

void DriverQueue::Bind(SDL_Renderer* renderer) {
    // Binding the same renderer again keeps the running count and skips the driver query.
    if (renderer == renderer_) return;
    renderer_ = renderer;
    finish_ = SoftwareGlFinish(renderer);
    held_ = 0;
}

void DriverQueue::Batch() {
    if (!finish_ || ++held_ < BatchesHeld) return;
    held_ = 0;
    // SDL queues draw calls itself, so they must reach GL first: glFinish waits only for commands
    // GL already has.
    SDL_RenderFlush(renderer_);
    finish_();
    ++finishes_;
}

}  // namespace engine
