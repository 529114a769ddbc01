/*
 * Puts an OpenGL fence behind each presented frame and, once too many are queued, waits for the
 * oldest. The constructor decides whether this can work: it needs an OpenGL renderer, a current
 * context, a version with fences and all three functions. Otherwise `_gl` stays empty and
 * `Presented` does nothing.
 */
#include "Engine/Graphics/Detail/FramesInFlight.h"

#include <SDL_opengl.h>

#include <charconv>

namespace Orvak::Engine {
namespace {

/// Long enough for any frame; a driver that takes longer is given up on rather than waited for forever.
constexpr GLuint64 LongestWait = 5'000'000'000;

template <class Function>
Function As(void* address) {
    return reinterpret_cast<Function>(address);
}

/// The current context's `GL_VERSION`; empty if it gives none.
std::string_view ContextVersion() {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = As<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* version = getString ? getString(GL_VERSION) : nullptr;
    return version ? reinterpret_cast<const char*>(version) : "";
}

} // namespace

// Reads "major.minor" at the start, after the ES prefix if there is one, and ignores the rest:
// "3.1 Mesa" gives 3 and 1, which needs the extension. An empty text or "OpenGL ES-CM 1.1" does
// not start with a number and so has no fences.
bool FramesInFlight::HasFences(std::string_view version, bool hasSyncExtension) {
    constexpr std::string_view EsPrefix = "OpenGL ES ";
    const bool isEs = version.starts_with(EsPrefix);
    if (isEs) version.remove_prefix(EsPrefix.size());
    // "4.6 (Compatibility Profile) Mesa 24.2.8", "OpenGL ES 3.2 Mesa 24.2.8"; OpenGL ES 1 says "OpenGL ES-CM 1.1".
    const char* end = version.data() + version.size();
    int major = 0;
    int minor = 0;
    const auto [afterMajor, majorError] = std::from_chars(version.data(), end, major);
    if (majorError != std::errc() || afterMajor == end || *afterMajor != '.') return false;
    if (std::from_chars(afterMajor + 1, end, minor).ec != std::errc()) return false;
    // The extension counts for desktop OpenGL only, so ES 2.0 is refused even with it.
    if (isEs) return major >= 3;
    return major > 3 || (major == 3 && minor >= 2) || hasSyncExtension;
}

FramesInFlight::FramesInFlight(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !info.name) return;
    const std::string_view name = info.name;
    if ((name != "opengl" && name != "opengles2") || !SDL_GL_GetCurrentContext()) return;
    if (!HasFences(ContextVersion(), SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_TRUE)) return;
    const Functions gl{SDL_GL_GetProcAddress("glFenceSync"), SDL_GL_GetProcAddress("glClientWaitSync"),
        SDL_GL_GetProcAddress("glDeleteSync")};
    if (gl.fenceSync && gl.clientWaitSync && gl.deleteSync) _gl = gl;
}

FramesInFlight::~FramesInFlight() {
    // Fences exist only if `_gl` is set, so `Delete` can use it unchecked.
    for (void* fence : _fences) Delete(fence);
}

void FramesInFlight::Presented() {
    if (!_gl) return;
    // The fence is signalled when the GPU has finished all commands issued before it, this frame's
    // included.
    GLsync fence = As<PFNGLFENCESYNCPROC>(_gl->fenceSync)(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) return;
    _fences.push_back(fence);
    // With a limit of 2, the third frame waits for the first. The flush bit makes sure that the
    // fence gets to the GPU at all, and the timeout is in nanoseconds, so 5 s.
    while (_fences.size() > MostFrames) {
        void* oldest = _fences.front();
        _fences.pop_front();
        (void)As<PFNGLCLIENTWAITSYNCPROC>(_gl->clientWaitSync)(
            static_cast<GLsync>(oldest), GL_SYNC_FLUSH_COMMANDS_BIT, LongestWait);
        // Deleted whether the wait succeeded or timed out, so the queue is back within its limit
        // on return.
        Delete(oldest);
    }
}

void FramesInFlight::Delete(void* fence) const {
    As<PFNGLDELETESYNCPROC>(_gl->deleteSync)(static_cast<GLsync>(fence));
}

} // namespace Orvak::Engine
