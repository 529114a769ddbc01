#include "Base/Files.h"
#include "Drive/Driver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms Shared = fs::perms::group_all | fs::perms::others_all;

/// Under a umask that hides nothing, and in a folder that an older version left open to all, the game keeps what it
/// finds and what it makes to its owner.
TEST(DataFolderTest, TheDataFolderAndAllInItAreTheOwnersOnly) {
    const Files::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data / "old");
    Files::WriteAtomic(data / "old" / "notes.txt", "kept");
    fs::permissions(data, fs::perms::all);
    fs::permissions(data / "old", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data / "old" / "notes.txt",
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    const mode_t umask = ::umask(0);
    {
        Drive::Driver driver({.settings = {.dataFolder = data}});
        driver.RunFile(Files::ProgramFolder() / "journeys" / "signed_in.drive");
        driver.Quit();
    }
    ::umask(umask);

    EXPECT_EQ(fs::status(data).permissions() & Shared, fs::perms::none);
    EXPECT_TRUE(fs::exists(data / "orvakPlacements" / "cache")) << "The game cached no placement.";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(entry.status().permissions() & Shared, fs::perms::none) << entry.path();
    EXPECT_EQ(Files::Read(data / "old" / "notes.txt"), "kept");
}

} // namespace
} // namespace Orvak::App
