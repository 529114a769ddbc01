#pragma once

#include "Engine/Graphics/Detail/Sdl.h"

#include <deque>
#include <optional>
#include <string_view>

namespace Orvak::Engine {

/// Keeps the OpenGL driver at most a few frames behind the ones presented to it.
///
/// A display paces the frames that it shows; drawing with no display, or into a window that nothing paces, the driver
/// takes every frame it is given, and its own threads draw them when they can. On a busy machine they fall further and
/// further behind, and each frame still to draw holds its drawing commands and every texture that it draws from, also
/// those that later frames replaced or dropped: memory grows with the machine's load. Past `MostFrames`, presenting
/// waits for the oldest of them to be drawn, as a display would.
class FramesInFlight final {
public:
    static constexpr std::size_t MostFrames = 2;

    /// Does nothing for a renderer that does not draw through OpenGL.
    explicit FramesInFlight(SDL_Renderer& renderer);
    ~FramesInFlight();
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    /// After the frame was presented.
    void Presented();

    /// The frames presented whose drawing may not be finished yet.
    [[nodiscard]] std::size_t Count() const { return _fences.size(); }

    /// Whether a context that gives this `GL_VERSION` has fences: OpenGL 3.2 and OpenGL ES 3.0 do, and so does an
    /// older OpenGL with `GL_ARB_sync`. That a driver gives the functions' addresses proves nothing, since some give
    /// one for every name asked for.
    [[nodiscard]] static bool HasFences(std::string_view version, bool hasSyncExtension);

private:
    /// Those of the library that this window's context loaded: a later run of the same process may load it anew,
    /// elsewhere.
    struct Functions {
        void* fenceSync = nullptr;
        void* clientWaitSync = nullptr;
        void* deleteSync = nullptr;
    };

    void Delete(void* fence) const;

    std::optional<Functions> _gl;
    std::deque<void*> _fences;
};

} // namespace Orvak::Engine
