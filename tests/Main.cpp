#include <gmock/gmock.h>

#include <cstdlib>

// Before anything draws or plays, so that the tests and every program that they start share it, however they are run:
// the graphics driver would otherwise keep the shaders that it compiles in the user's cache folder, and the sound
// library, with no sound server to reach, would leave a folder of its own in the temporary folder and a link to it in
// the user's configuration. The tests hear nothing.
int main(int argc, char** argv) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
