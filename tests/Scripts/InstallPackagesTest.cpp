#include "Base/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Orvak::Scripts {
namespace {

namespace fs = std::filesystem;

/// Writes an executable script.
void WriteScript(const fs::path& path, std::string_view body) {
    Files::WriteAtomic(path, fmt::format("#!/bin/bash\n{}\n", body));
    fs::permissions(path, fs::perms::owner_all);
}

/// Runs a copy of the script that installs packages, beside a list of its own, with stand-ins for the commands that
/// would change the machine: `id` says who runs it, and `sudo` and `apt-get` only write down how they were called. The
/// path holds nothing else, so a machine's own sudo is never found.
TEST(InstallPackagesTest, WhatIsMissingIsInstalledOrNamedWithTheOneCommandThatRootRuns) {
    const auto source = fs::canonical(Files::ProgramFolder() / "assets").parent_path() / "tools/scripts";
    const struct {
        std::string_view groups;
        int user;
        bool hasSudo;
        std::string_view folder; ///< Where it is run from: as a user would, or from root's home after `su -`.
        int status;
        std::string_view calls; ///< What the stand-ins were asked, one line each.
        std::vector<std::string_view> says;
    } cases[] = {
        {"build", 1000, false, "checkout", 1, "",
            {"missing: velmora-absent-one\n", "no sudo", "install-packages build\n"}},
        {"build test", 1000, false, "/", 1, "",
            {"missing: velmora-absent-one velmora-absent-two\n", "install-packages build test\n"}},
        {"build", 1000, true, "checkout", 0,
            "sudo apt-get update -qq\nsudo apt-get install -y -qq --no-install-recommends velmora-absent-one\n",
            {"Installing: velmora-absent-one\n"}},
        {"build test", 0, false, "/", 0,
            "apt-get update -qq\napt-get install -y -qq --no-install-recommends velmora-absent-one "
            "velmora-absent-two\n",
            {"Installing: velmora-absent-one velmora-absent-two\n"}},
        {"present", 1000, false, "/", 0, "", {}},
        {"builds", 0, true, "/", 1, "", {"no group named: builds"}},
        {"", 0, true, "checkout", 1, "", {"no group named"}},
    };
    for (const auto& c : cases) {
        const Files::TemporaryFolder folder;
        const fs::path checkout = folder.Path() / "checkout";
        fs::create_directories(checkout / "tools/scripts");
        fs::copy_file(source / "install-packages", checkout / "tools/scripts/install-packages");
        // Packages that no machine has, and one that every Debian has.
        Files::WriteAtomic(checkout / "tools/scripts/packages.txt",
            "build bash velmora-absent-one\ntest velmora-absent-two\npresent bash coreutils\n");

        const fs::path bin = folder.Path() / "bin";
        fs::create_directory(bin);
        for (const char* tool : {"bash", "cat", "dirname", "dpkg-query", "env", "grep", "realpath", "sed", "tr"}) {
            const std::string found = fmt::format("/usr/bin/{}", tool);
            fs::create_symlink(fs::exists(found) ? found : fmt::format("/bin/{}", tool), bin / tool);
        }
        const fs::path calls = folder.Path() / "calls";
        WriteScript(bin / "id", fmt::format("echo {}", c.user));
        WriteScript(bin / "apt-get", fmt::format("echo apt-get \"$@\" >>'{}'", calls.string()));
        if (c.hasSudo) WriteScript(bin / "sudo", fmt::format("echo -n 'sudo ' >>'{}'\nexec \"$@\"", calls.string()));

        const fs::path from = c.folder == "checkout" ? checkout : fs::path(c.folder);
        const fs::path output = folder.Path() / "output";
        const int status = std::system(fmt::format("cd '{}' && env -i PATH='{}' '{}' {} >'{}' 2>&1", from.string(),
            bin.string(), (checkout / "tools/scripts/install-packages").string(), c.groups, output.string())
                .c_str());
        const std::string said = Files::Read(output).value();
        const std::string trace = fmt::format("groups \"{}\", user {}\n{}", c.groups, c.user, said);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << trace;
        EXPECT_EQ(Files::Read(calls).value_or(""), c.calls) << trace;
        for (const std::string_view part : c.says) EXPECT_THAT(said, testing::HasSubstr(std::string(part))) << trace;
        if (c.says.empty()) EXPECT_EQ(said, "") << trace;
        // The command that it names for root works from any folder.
        if (!c.hasSudo && c.user != 0 && c.status != 0) {
            EXPECT_THAT(said, testing::HasSubstr("    " + (checkout / "tools/scripts/install-packages").string()))
                << trace;
            EXPECT_THAT(said, testing::Not(testing::HasSubstr("Installing:"))) << trace;
        }
    }
}

} // namespace
} // namespace Orvak::Scripts
