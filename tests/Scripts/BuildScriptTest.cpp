#include "Base/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

namespace Orvak::Scripts {
namespace {

namespace fs = std::filesystem;

/// Runs a copy of the build script in a checkout of its own, with stand-ins for `id`, which says who runs it, and for
/// `cmake`, which only writes down that it was called. Root may build only a checkout of its own: the build folder
/// that it leaves in another user's would be root's, and the owner's next build would fail on it.
TEST(BuildScriptTest, RootBuildsOnlyACheckoutOfItsOwnAndSaysWhoseItIs) {
    const auto source = fs::canonical(Files::ProgramFolder() / "assets").parent_path() / "tools/scripts/build";
    const int self = static_cast<int>(::getuid());
    // Only root can give a checkout to another user; anyone else's own stands for another user's.
    const int other = self == 0 ? 65534 : self;
    const struct {
        int runner;
        int owner;
        bool builds;
    } cases[] = {
        {0, other, false},
        {self, self, true},
        {0, 0, true},
    };
    for (const auto& [runner, owner, builds] : cases) {
        if (owner == 0 && self != 0) continue;
        const Files::TemporaryFolder folder;
        const fs::path checkout = folder.Path() / "checkout";
        fs::create_directories(checkout / "tools/scripts");
        fs::copy_file(source, checkout / "tools/scripts/build");
        if (owner != self) ASSERT_EQ(::chown(checkout.c_str(), owner, owner), 0);

        const fs::path bin = folder.Path() / "bin";
        const fs::path calls = folder.Path() / "calls";
        Files::WriteAtomic(bin / "id", fmt::format("#!/bin/sh\necho {}\n", runner));
        Files::WriteAtomic(bin / "cmake", fmt::format("#!/bin/sh\necho cmake \"$@\" >>'{}'\n", calls.string()));
        for (const char* tool : {"id", "cmake"}) fs::permissions(bin / tool, fs::perms::owner_all);

        const fs::path output = folder.Path() / "output";
        const int status = std::system(fmt::format("env -i PATH='{}:/usr/bin:/bin' '{}' release >'{}' 2>&1",
            bin.string(), (checkout / "tools/scripts/build").string(), output.string())
                .c_str());
        const std::string said = Files::Read(output).value();
        const std::string trace = fmt::format("run by {} in the checkout of {}\n{}", runner, owner, said);
        EXPECT_EQ(WIFEXITED(status) && WEXITSTATUS(status) == 0, builds) << trace;
        if (builds) {
            EXPECT_EQ(Files::Read(calls), "cmake --preset release\ncmake --build --preset release --target all\n")
                << trace;
        } else {
            EXPECT_FALSE(fs::exists(calls)) << trace;
            EXPECT_FALSE(fs::exists(checkout / "build")) << trace;
            EXPECT_THAT(said, testing::HasSubstr("build and run it as ")) << trace;
        }
    }
}

/// Runs a copy of the build script with a stand-in for `cmake` that says what ninja would and ends as it would, once
/// into a file and once on a terminal. A build that had nothing to do says nothing, so that the words of the program
/// that `run` starts next come first; all else that ninja says passes, and on a terminal its progress keeps to a line.
TEST(BuildScriptTest, ABuildThatHadNothingToDoSaysNothing) {
    const auto source = fs::canonical(Files::ProgramFolder() / "assets").parent_path() / "tools/scripts/build";
    const std::string checking = "[0/2] Re-checking globbed directories...\n";
    const std::string steps = "[1/2] Building CXX object src/App/Main.cpp.o\n[2/2] Linking CXX executable velmora\n";
    const std::string failed =
        "[1/2] Building CXX object src/App/Main.cpp.o\nFAILED: src/App/Main.cpp.o\nMain.cpp:1:1: error: expected "
        "';'\nninja: build stopped: subcommand failed.\n";
    const struct {
        std::string ninja; ///< What it says.
        int status;
        std::string file;
        std::string terminal; ///< As the terminal receives it.
    } cases[] = {
        {checking + "ninja: no work to do.\n", 0, "", ""},
        {checking + steps, 0, steps,
            "\r[1/2] Building CXX object src/App/Main.cpp.o\x1b[K\r[2/2] Linking CXX executable velmora\x1b[K\r\n"},
        {failed, 1, failed,
            "\r[1/2] Building CXX object src/App/Main.cpp.o\x1b[K\r\n"
            "FAILED: src/App/Main.cpp.o\r\nMain.cpp:1:1: error: expected ';'\r\nninja: build stopped: subcommand "
            "failed.\r\n"},
    };
    for (const auto& c : cases) {
        const Files::TemporaryFolder folder;
        const fs::path checkout = folder.Path() / "checkout";
        fs::create_directories(checkout / "tools/scripts");
        fs::create_directories(checkout / "build/release");
        fs::copy_file(source, checkout / "tools/scripts/build");
        Files::WriteAtomic(checkout / "build/release/build.ninja", "");

        const fs::path bin = folder.Path() / "bin";
        Files::WriteAtomic(folder.Path() / "ninja says", c.ninja);
        Files::WriteAtomic(bin / "cmake",
            fmt::format("#!/bin/sh\ncat '{}'\nexit {}\n", (folder.Path() / "ninja says").string(), c.status));
        fs::permissions(bin / "cmake", fs::perms::owner_all);

        const std::string build = fmt::format("env -i PATH='{}:/usr/bin:/bin' TERM=xterm '{}' release velmora",
            bin.string(), (checkout / "tools/scripts/build").string());
        const fs::path output = folder.Path() / "output";
        for (const bool terminal : {false, true}) {
            const std::string line = terminal ? fmt::format("script -qec \"{}\" /dev/null", build) : build;
            const int status = std::system(fmt::format("{} </dev/null >'{}' 2>&1", line, output.string()).c_str());
            const std::string trace = fmt::format("{}\n{}", terminal ? "on a terminal" : "into a file", c.ninja);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << trace;
            EXPECT_EQ(Files::Read(output).value(), terminal ? c.terminal : c.file) << trace;
        }
    }
}

} // namespace
} // namespace Orvak::Scripts
