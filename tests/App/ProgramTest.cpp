#include "Base/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;

/// Starts a copy of the real program, from whose folder things can be taken away.
TEST(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAFailingStatus) {
    const struct {
        std::string_view options;
        std::string_view withheld;
        std::string_view cause;
    } cases[] = {
        {"--frobnicate", "", "--frobnicate"},
        {"--screen 1080x", "", "--screen takes"},
        {"--data /proc/velmora", "", "/proc/velmora"},
        {"", "assets", "no assets folder"},
        {"", "fonts", "Cannot read the font"},
        {"", "", "no display"},
    };
    const Files::TemporaryFolder folder;
    const fs::path& home = folder.Path();
    fs::copy_file(Files::ProgramFolder() / "velmora", home / "velmora");
    for (const auto& c : cases) {
        for (const std::string_view name : {"assets", "fonts"}) {
            fs::remove(home / name);
            if (name != c.withheld) fs::create_directory_symlink(Files::ProgramFolder() / name, home / name);
        }
        const int status = std::system(
            fmt::format("cd '{}' && env -i HOME=\"$PWD\" ./velmora {} >output 2>&1", home.string(), c.options).c_str());
        const std::string output = Files::Read(home / "output").value();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
        EXPECT_THAT(output, testing::HasSubstr(c.cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
} // namespace Orvak::App
