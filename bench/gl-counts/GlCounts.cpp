// What a GL program hands the GPU each frame, counted between two buffer swaps: draws (glDrawArrays,
// glDrawElements), texture binds (glBindTexture of another texture than the one bound), scissor changes
// (glScissor with another rectangle, glEnable/glDisable of the scissor test), clears, and full-window
// copies (one quad, six vertices, covering the whole viewport: a frame kept in a texture copied to the
// window). Loaded with LD_PRELOAD into an SDL2 program on X11 (GLX); SDL finds GL's functions through
// glXGetProcAddress, which this library hands its own counting ones for those few names. At exit it
// prints, to stderr, the median and the most of each count over the swapped frames that drew anything:
//
//   LD_PRELOAD=build-release/bench/libtumbleton_glcounts.so tumbleton --autoplay --seed 5 --hour 12 --json
//   gl-counts: 5142 frames drawn; draws median 12 most 40; binds 9/31; scissor 3/20; clears 0/1; ...
//
// GL_COUNTS_FILE names a file to write the same line to instead (rewritten every 300 frames as well, for a
// program that leaves without running its exit handlers). A measuring tool, not part of the game.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using Proc = void (*)();

constexpr GLenum GL_TRIANGLES = 0x0004, GL_FLOAT = 0x1406, GL_SCISSOR_TEST = 0x0C11, GL_TEXTURE_2D = 0x0DE1;

enum { Draws, Binds, Scissors, Clears, WholeCopies, Counts };
const char* const Names[Counts] = {"draws", "binds", "scissor", "clears", "whole-window copies"};
enum { Bins = 4096 };
uint32_t histogram[Counts][Bins];
long framesCounted;
int most[Counts];
int frame[Counts];

GLuint boundTexture = ~0u;
GLint scissor[4] = {-1, -1, -1, -1};
GLint viewport[4];
const void* vertexPointer;
GLsizei vertexStride;

void (*realDrawArrays)(GLenum, GLint, GLsizei);
void (*realDrawElements)(GLenum, GLsizei, GLenum, const void*);
void (*realBindTexture)(GLenum, GLuint);
void (*realScissor)(GLint, GLint, GLsizei, GLsizei);
void (*realEnable)(GLenum);
void (*realDisable)(GLenum);
void (*realClear)(unsigned);
void (*realViewport)(GLint, GLint, GLsizei, GLsizei);
void (*realVertexPointer)(GLint, GLenum, GLsizei, const void*);
void (*realSwapBuffers)(void*, unsigned long);
Proc (*realGetProcAddress)(const unsigned char*);

// Whether the six vertices from `first` (2D float positions at the vertex pointer) cover the viewport.
int CoversViewport(GLint first) {
    if (!vertexPointer || viewport[2] <= 0 || viewport[3] <= 0) return 0;
    const GLsizei stride = vertexStride ? vertexStride : 2 * static_cast<GLsizei>(sizeof(float));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 6; ++i) {
        const auto* p =
            reinterpret_cast<const float*>(static_cast<const char*>(vertexPointer) +
                                           static_cast<size_t>(first + i) * static_cast<size_t>(stride));
        if (p[0] < x0) x0 = p[0];
        if (p[0] > x1) x1 = p[0];
        if (p[1] < y0) y0 = p[1];
        if (p[1] > y1) y1 = p[1];
    }
    return x0 <= 0.5f && y0 <= 0.5f && x1 >= viewport[2] - 0.5f && y1 >= viewport[3] - 0.5f;
}

void CountedDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++frame[Draws];
    if (mode == GL_TRIANGLES && count == 6 && CoversViewport(first)) ++frame[WholeCopies];
    realDrawArrays(mode, first, count);
}

void CountedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++frame[Draws];
    realDrawElements(mode, count, type, indices);
}

void CountedBindTexture(GLenum target, GLuint texture) {
    if (target == GL_TEXTURE_2D && texture != boundTexture) {
        ++frame[Binds];
        boundTexture = texture;
    }
    realBindTexture(target, texture);
}

void CountedScissor(GLint x, GLint y, GLsizei w, GLsizei h) {
    if (x != scissor[0] || y != scissor[1] || w != scissor[2] || h != scissor[3]) ++frame[Scissors];
    scissor[0] = x, scissor[1] = y, scissor[2] = w, scissor[3] = h;
    realScissor(x, y, w, h);
}

void CountedEnable(GLenum cap) {
    if (cap == GL_SCISSOR_TEST) ++frame[Scissors];
    realEnable(cap);
}

void CountedDisable(GLenum cap) {
    if (cap == GL_SCISSOR_TEST) ++frame[Scissors];
    realDisable(cap);
}

void CountedClear(unsigned mask) {
    ++frame[Clears];
    realClear(mask);
}

void CountedViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    viewport[0] = x, viewport[1] = y, viewport[2] = w, viewport[3] = h;
    realViewport(x, y, w, h);
}

void CountedVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    vertexPointer = size == 2 && type == GL_FLOAT ? pointer : nullptr;
    vertexStride = stride;
    realVertexPointer(size, type, stride, pointer);
}

void Report();

void CountedSwapBuffers(void* display, unsigned long drawable) {
    if (frame[Draws] > 0 || frame[Clears] > 0) {
        ++framesCounted;
        for (int c = 0; c < Counts; ++c) {
            const int n = frame[c];
            ++histogram[c][n < Bins ? n : Bins - 1];
            if (n > most[c]) most[c] = n;
        }
    }
    std::memset(frame, 0, sizeof frame);
    realSwapBuffers(display, drawable);
    // Now and then too, for a program that leaves without running its exit handlers.
    if (framesCounted % 300 == 0 && std::getenv("GL_COUNTS_FILE")) Report();
}

int Median(int c) {
    long seen = 0;
    const long wanted = (framesCounted + 1) / 2;
    for (int i = 0; i < Bins; ++i)
        if ((seen += histogram[c][i]) >= wanted && wanted > 0) return i;
    return 0;
}

void Report(void) {
    const char* path = std::getenv("GL_COUNTS_FILE");
    FILE* out = path && *path ? std::fopen(path, "w") : nullptr;
    FILE* to = out ? out : stderr;
    std::fprintf(to, "gl-counts: %ld frames drawn", framesCounted);
    for (int c = 0; c < Counts; ++c) std::fprintf(to, "; %s median %d most %d", Names[c], Median(c), most[c]);
    std::fprintf(to, "\n");
    if (out) std::fclose(out);
}

// The counting function for `name`, its real one kept in `*real`; nullptr for a name not counted.
Proc Wrap(const char* name, Proc real) {
    if (!real) return nullptr;
#define WRAP(gl, counted, slot)                        \
    if (std::strcmp(name, gl) == 0) {                  \
        slot = reinterpret_cast<decltype(slot)>(real); \
        return reinterpret_cast<Proc>(counted);        \
    }
    WRAP("glDrawArrays", CountedDrawArrays, realDrawArrays)
    WRAP("glDrawElements", CountedDrawElements, realDrawElements)
    WRAP("glBindTexture", CountedBindTexture, realBindTexture)
    WRAP("glScissor", CountedScissor, realScissor)
    WRAP("glEnable", CountedEnable, realEnable)
    WRAP("glDisable", CountedDisable, realDisable)
    WRAP("glClear", CountedClear, realClear)
    WRAP("glViewport", CountedViewport, realViewport)
    WRAP("glVertexPointer", CountedVertexPointer, realVertexPointer)
    WRAP("glXSwapBuffers", CountedSwapBuffers, realSwapBuffers)
#undef WRAP
    return nullptr;
}

Proc CountedGetProcAddress(const unsigned char* name) {
    Proc real = realGetProcAddress(name);
    Proc counted = Wrap(reinterpret_cast<const char*>(name), real);
    return counted ? counted : real;
}

}  // namespace

// SDL looks up glXGetProcAddressARB with dlsym on the GL library it opened, and the rest through it.
extern "C" void* dlsym(void* handle, const char* name) noexcept {
    static void* (*real)(void*, const char*);
    if (!real) {
        using Dlsym = void* (*)(void*, const char*);
        real = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
        if (!real) real = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5"));
        atexit(Report);
    }
    void* found = real(handle, name);
    if (!found) return found;
    if (std::strcmp(name, "glXGetProcAddressARB") == 0 || std::strcmp(name, "glXGetProcAddress") == 0) {
        realGetProcAddress = reinterpret_cast<decltype(realGetProcAddress)>(found);
        return reinterpret_cast<void*>(CountedGetProcAddress);
    }
    Proc counted = Wrap(name, reinterpret_cast<Proc>(found));
    return counted ? reinterpret_cast<void*>(counted) : found;
}
