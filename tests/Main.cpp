#include <gmock/gmock.h>

#include <cstdlib>

// Before anything draws, so that the tests and every program that they start share it, however they are run: the
// graphics driver would otherwise keep the shaders that it compiles in the user's cache folder.
int main(int argc, char** argv) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
