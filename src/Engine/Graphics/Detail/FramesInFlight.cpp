#include "Engine/Graphics/Detail/FramesInFlight.h"

#include <SDL_opengl.h>

#include <string_view>

namespace Orvak::Engine {
namespace {

/// Long enough for any frame; a driver that takes longer is given up on rather than waited for forever.
constexpr GLuint64 LongestWait = 5'000'000'000;

template <class Function>
Function As(void* address) {
    return reinterpret_cast<Function>(address);
}

} // namespace

FramesInFlight::FramesInFlight(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name) return;
    const std::string_view name = info.name;
    if ((name != "opengl" && name != "opengles2") || !SDL_GL_GetCurrentContext()) return;
    // OpenGL 3.2 and OpenGL ES 3 have fences; older contexts go without.
    const Functions gl{SDL_GL_GetProcAddress("glFenceSync"), SDL_GL_GetProcAddress("glClientWaitSync"),
        SDL_GL_GetProcAddress("glDeleteSync")};
    if (gl.fenceSync && gl.clientWaitSync && gl.deleteSync) _gl = gl;
}

FramesInFlight::~FramesInFlight() {
    for (void* fence : _fences) Delete(fence);
}

void FramesInFlight::Presented() {
    if (!_gl) return;
    GLsync fence = As<PFNGLFENCESYNCPROC>(_gl->fenceSync)(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) return;
    _fences.push_back(fence);
    while (_fences.size() > MostFrames) {
        void* oldest = _fences.front();
        _fences.pop_front();
        (void)As<PFNGLCLIENTWAITSYNCPROC>(_gl->clientWaitSync)(
            static_cast<GLsync>(oldest), GL_SYNC_FLUSH_COMMANDS_BIT, LongestWait);
        Delete(oldest);
    }
}

void FramesInFlight::Delete(void* fence) const {
    As<PFNGLDELETESYNCPROC>(_gl->deleteSync)(static_cast<GLsync>(fence));
}

} // namespace Orvak::Engine
