#include "Engine/Audio/AudioSource.h"

#include "Engine/Resources/Resources.h"
#include "support/RunFixture.h"

#include <cstdlib>
#include <optional>

namespace Orvak::Engine {
namespace {

/// Half a second of 8-bit mono at 8000 Hz.
std::string HalfSecondWav() {
    constexpr char Header[] =
        "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0";
    return std::string(Header, sizeof Header - 1) + std::string(4000, '\x80');
}

/// The parameter names SDL's audio driver: one that works, and one that does not exist.
class AudioSourceTest : public testing::TestWithParam<const char*> {
protected:
    AudioSourceTest() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        Files::WriteAtomic(_assets.Path() / "Sounds/Pop.wav", HalfSecondWav());
        Files::WriteAtomic(_assets.Path() / "Sounds/Broken.wav", "RIFF");
        Resources::SetRoot(_assets.Path());
    }

    /// The tests after this one keep the driver that the tests' own `main` set for all.
    ~AudioSourceTest() override {
        if (_driver) {
            setenv("SDL_AUDIODRIVER", _driver->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

    const std::optional<std::string> _driver = [] {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        return driver ? std::optional<std::string>(driver) : std::nullopt;
    }();
    Files::TemporaryFolder _assets;
    Runtime _runtime;
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthNotCountingPauses) {
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
    AudioSource source;
    source.Play(AudioClip::Load("Sounds/Pop"));
    EXPECT_EQ(source.Clip().Name(), "Pop");

    _runtime.Advance(0.3);
    source.Pause();
    _runtime.Advance(5);
    source.Play();
    _runtime.Advance(0.1);
    EXPECT_TRUE(source.IsPlaying());
    _runtime.Advance(0.11);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    source.Play();
    _runtime.Advance(5);
    EXPECT_TRUE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioSourceTest, testing::Values("dummy", "absent"));

} // namespace
} // namespace Orvak::Engine
