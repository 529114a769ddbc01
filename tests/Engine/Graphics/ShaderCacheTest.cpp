#include "Base/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

/// However the tests are run, the graphics driver of the programs that they start, which draw as the tests do, keeps no
/// shaders in the user's cache folder: a user who had none would find one after the tests.
TEST(ShaderCacheTest, AProgramThatTheTestsStartDrawsAndLeavesTheCacheFolderEmpty) {
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "Another video driver is forced, which keeps no shaders.";
    const Files::TemporaryFolder folder;
    const fs::path cache = folder.Path() / "cache";
    fs::create_directory(cache);
    const fs::path script = folder.Path() / "draw.drive";
    Files::WriteAtomic(script, fmt::format("wait 0.5\nshot \"{}\"\n", (folder.Path() / "screen.png").string()));

    const int status = std::system(fmt::format("XDG_CACHE_HOME='{}' '{}' --data '{}' '{}' >'{}' 2>&1", cache.string(),
        (Files::ProgramFolder() / "velmora-drive").string(), (folder.Path() / "data").string(), script.string(),
        (folder.Path() / "output").string())
            .c_str());
    ASSERT_EQ(status, 0) << Files::Read(folder.Path() / "output").value_or("");
    ASSERT_TRUE(fs::exists(folder.Path() / "screen.png")) << "it drew";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(cache)) left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << fmt::format("{}", fmt::join(left, ", "));
}

} // namespace
} // namespace Orvak::Engine
