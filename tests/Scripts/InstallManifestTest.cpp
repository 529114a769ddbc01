#include "Base/Files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvak::Scripts {
namespace {

namespace fs = std::filesystem;

constexpr int Owner = 65534;

/// Runs a line of the shell as root, or as the owner of the checkout; true if it succeeded.
bool Succeeds(bool asRoot, const std::string& line) {
    const std::string as = asRoot ? "" : fmt::format("setpriv --reuid={0} --regid={0} --clear-groups ", Owner);
    const int status = std::system(fmt::format("{}sh -c '{}' >/dev/null 2>&1", as, line).c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A project of one file that keeps the game's list of what it installed, in a checkout of another user, who builds
/// it. Root installs it for the whole machine, then the owner for themselves, and the other way round: the list that
/// CMake leaves in the build folder stays the owner's, so that neither install stands in the other's way.
TEST(InstallManifestTest, RootsInstallLeavesNothingOfRootsInTheOwnersCheckout) {
    if (::getuid() != 0) GTEST_SKIP() << "Only root can give a checkout to another user.";
    const auto source = fs::canonical(Files::ProgramFolder() / "assets").parent_path() / "cmake/InstallManifest.cmake";
    for (const bool rootFirst : {true, false}) {
        const Files::TemporaryFolder folder;
        fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        const fs::path checkout = folder.Path() / "my checkout";
        fs::create_directories(checkout / "cmake");
        fs::copy_file(source, checkout / "cmake/InstallManifest.cmake");
        Files::WriteAtomic(checkout / "CMakeLists.txt",
            "cmake_minimum_required(VERSION 3.25)\nproject(Sample NONE)\ninstall(FILES CMakeLists.txt DESTINATION "
            "share)\ninclude(cmake/InstallManifest.cmake)\n");
        for (const fs::path& path :
            {checkout, checkout / "cmake", checkout / "CMakeLists.txt", checkout / "cmake/InstallManifest.cmake"}) {
            ASSERT_EQ(::chown(path.c_str(), Owner, Owner), 0);
        }
        fs::create_directories(folder.Path() / "own");
        ASSERT_EQ(::chown((folder.Path() / "own").c_str(), Owner, Owner), 0);

        if (!Succeeds(false, fmt::format("cd \"{}\"", checkout.string())))
            GTEST_SKIP() << "The temporary folder is out of another user's reach.";
        const std::string build = (checkout / "build").string();
        ASSERT_TRUE(Succeeds(false, fmt::format("cmake -S \"{}\" -B \"{}\"", checkout.string(), build)));
        const std::string machine =
            fmt::format("cmake --install \"{}\" --prefix \"{}\"", build, (folder.Path() / "machine").string());
        const std::string own =
            fmt::format("cmake --install \"{}\" --prefix \"{}\"", build, (folder.Path() / "own").string());
        const std::string order = rootFirst ? "root, then the owner" : "the owner, then root";
        EXPECT_TRUE(Succeeds(rootFirst, rootFirst ? machine : own)) << order;
        EXPECT_TRUE(Succeeds(!rootFirst, rootFirst ? own : machine)) << order;
        for (const fs::path& made : fs::recursive_directory_iterator(checkout / "build")) {
            struct stat status{};
            ASSERT_EQ(::lstat(made.c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, static_cast<uid_t>(Owner)) << made << " after " << order;
        }
        EXPECT_TRUE(fs::exists(folder.Path() / "machine/share/CMakeLists.txt")) << order;
        EXPECT_TRUE(fs::exists(folder.Path() / "own/share/CMakeLists.txt")) << order;
    }
}

} // namespace
} // namespace Orvak::Scripts
