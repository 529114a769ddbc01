#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Orvak::Engine {

struct SoundData;

/// A packaged sound: a cheap handle, null by default.
class AudioClip final {
public:
    AudioClip() = default;

    /// A WAV file by its path without extension, such as "Sounds/Shoot"; null if there is none or it cannot be read.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The last part of the path that it was loaded from.
    [[nodiscard]] std::string Name() const;
    /// In seconds, also without an audio device.
    [[nodiscard]] float Length() const;

private:
    friend class AudioSource;

    std::shared_ptr<SoundData> _data;
};

} // namespace Orvak::Engine
