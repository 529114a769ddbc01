/*
 * Runs the built `velmora` program through the shell and checks how it refuses to start: exit
 * status 1 and a single line of output that names the cause. The first test varies the options and
 * the folders beside a copied binary. The second starts the program on a data folder that is held,
 * then on one that is damaged, and compares the folder's files before and after.
 */
#include "Base/Dynamic.h"
#include "Base/Files.h"
#include "Sandbox/State/StateFile.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;

/// Starts a copy of the real program, from whose folder things can be taken away.
TEST(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAFailingStatus) {
    // An empty `withheld` matches neither folder name, so both are linked. With "fonts", only
    // `assets` is there. The last case withholds nothing and fails only for want of a display.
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
            // Removes the link from the previous case, not the folder it points to; on the first
            // pass there is nothing to remove, which is no error.
            fs::remove(home / name);
            if (name != c.withheld) fs::create_directory_symlink(Files::ProgramFolder() / name, home / name);
        }
        // `env -i` clears the environment, so no display setting of the machine running the test
        // reaches the program.
        const int status = std::system(
            fmt::format("cd '{}' && env -i HOME=\"$PWD\" ./velmora {} >output 2>&1", home.string(), c.options).c_str());
        const std::string output = Files::Read(home / "output").value();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
        EXPECT_THAT(output, testing::HasSubstr(c.cause));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

/// Every file under a folder with its contents.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Keyed by full path, so comparing two maps shows files added, removed or renamed as well as
    // changed contents.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().string()] = Files::Read(entry.path()).value();
    }
    return files;
}

TEST(ProgramTest, AGameThatCannotHaveItsDataFolderSaysWhyAndLeavesItAlone) {
    const Files::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const auto ignore = [](std::string_view, std::string_view, const Dynamic&) {};
    // This temporary is gone by the end of the statement, before `running` opens the same folder
    // below.
    Sandbox::StateFile(data, ignore).Replace("database", "users/ada/name", Dynamic("Ada"));
    Files::WriteAtomic(data / "preferences.json", R"({"privacyPolicyAsked": 1})");

    const auto start = [&] {
        // The output goes beside the data folder, not into it, or it would itself alter the
        // snapshot.
        const int status = std::system(fmt::format("env -i '{}' --data '{}' >'{}' 2>&1",
            (Files::ProgramFolder() / "velmora").string(), data.string(), (folder.Path() / "output").string())
                .c_str());
        return std::pair{status, Files::Read(folder.Path() / "output").value()};
    };
    {
        // Another process holds the folder, as a game that is still running does.
        const Sandbox::StateFile running(data, ignore);
        // Taken once `running` is open, so that whatever opening it writes is not blamed on the
        // game.
        const auto before = Contents(data);
        const auto [status, output] = start();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
        EXPECT_THAT(output, testing::HasSubstr("is in use by another running game"));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_TRUE(Contents(data) == before) << "The folder was changed.";
    }
    // `running` has ended with its block, so the refusal now comes from the contents.
    Files::WriteAtomic(data / Sandbox::StateFile::Name, std::string(5000, '?'));
    const auto before = Contents(data);
    const auto [status, output] = start();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_THAT(output, testing::HasSubstr("is damaged"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_TRUE(Contents(data) == before) << "The folder was changed.";
}

} // namespace
} // namespace Orvak::App
