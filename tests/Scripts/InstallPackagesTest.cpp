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

/// What sudo runs without asking for a password: a pattern of the shell's `case`, matched against the whole command.
namespace Unasked {
constexpr std::string_view Nothing = "''";
constexpr std::string_view True = "true";
constexpr std::string_view TrueAndAptGet = "true|apt-get*";
/// As a rule of sudoers that names the command with its arguments would.
constexpr std::string_view AllButTheInstall = "true|env*--version|env*update*";
constexpr std::string_view Everything = "*";
} // namespace Unasked

/// A sudo that writes down how it was called. It prompts unless given `-n`, with which it refuses what it may not run
/// unasked, as a real one does.
std::string FakeSudo(const fs::path& calls, std::string_view unasked) {
    return fmt::format("echo sudo \"$@\" >>'{}'\n"
                       "[ \"$1\" = -n ] || {{ echo '[sudo] password:' >&2; exit 1; }}\n"
                       "shift\n"
                       "case \"$*\" in {}) ;; *) echo 'sudo: a password is required' >&2; exit 1;; esac\n"
                       "[ \"$1\" = true ] && exit 0\n"
                       "exec \"$@\"",
        calls.string(), unasked);
}

/// Runs a copy of the script that installs packages, beside a list of its own, with stand-ins for the commands that
/// would read or change the machine: `id` says who runs it, `dpkg-query` knows every package but the absent ones, and
/// `sudo` and `apt-get` write down how they were called. The path holds nothing else, so a machine's own sudo is
/// never found.
TEST(InstallPackagesTest, WhatIsMissingIsInstalledOrNamedWithTheOneCommandThatRootRuns) {
    const auto source = fs::canonical(Files::ProgramFolder() / "assets").parent_path() / "tools/scripts";
    const std::string install = "apt-get install -y -qq --no-install-recommends";
    const std::string viaSudo = "sudo -n env DEBIAN_FRONTEND=noninteractive ";
    const std::string probe = viaSudo + "apt-get --version\n";
    const std::string update = viaSudo + "apt-get update -qq\n";
    const std::string refused = "sudo would not run the install without a password";
    const struct {
        std::vector<std::string_view> groups;
        int user;
        std::optional<std::string_view> sudo; ///< What it runs unasked, if there is one.
        std::string_view folder; ///< Where it is run from: as a user would, or from root's home after `su -`.
        int status;
        std::string calls; ///< What the stand-ins were asked, one line each.
        std::vector<std::string_view> says;
    } cases[] = {
        {{"build"}, 1000, std::nullopt, "checkout", 1, "",
            {"missing: velmora-absent-one\n", "there is no sudo", "install-packages build\n"}},
        {{"build", "test"}, 1000, std::nullopt, "/", 1, "",
            {"missing: velmora-absent-one velmora-absent-two\n", "install-packages build test\n"}},
        {{"build"}, 1000, Unasked::Nothing, "checkout", 1, probe,
            {"missing: velmora-absent-one\n", refused, "install-packages build\n"}},
        // Sudo that runs some commands unasked, but not the install.
        {{"build"}, 1000, Unasked::True, "checkout", 1, probe, {"missing: velmora-absent-one\n", refused}},
        {{"build", "test"}, 1000, Unasked::TrueAndAptGet, "/", 1, probe,
            {"missing: velmora-absent-one velmora-absent-two\n", refused}},
        {{"build"}, 1000, Unasked::AllButTheInstall, "checkout", 1,
            probe + "apt-get --version\n" + update + "apt-get update -qq\n" + viaSudo + install +
                " velmora-absent-one\n",
            {"missing: velmora-absent-one\n", refused}},
        {{"build"}, 1000, Unasked::Everything, "checkout", 0,
            probe + "apt-get --version\n" + update + "apt-get update -qq\n" + viaSudo + install +
                " velmora-absent-one\n" + install + " velmora-absent-one\n",
            {"Installing: velmora-absent-one\n"}},
        {{"build", "test"}, 0, Unasked::Nothing, "/", 0,
            "apt-get update -qq\n" + install + " velmora-absent-one velmora-absent-two\n",
            {"Installing: velmora-absent-one velmora-absent-two\n"}},
        {{"present"}, 1000, Unasked::Nothing, "/", 0, "", {}},
        {{"build", "tset"}, 0, Unasked::Everything, "/", 1, "", {"no group named: tset\n"}},
        {{"builds"}, 0, Unasked::Everything, "/", 1, "", {"no group named: builds\n"}},
        // Names that a pattern would match, though no group is named so.
        {{".*"}, 0, Unasked::Everything, "checkout", 1, "", {"no group named: .*\n"}},
        {{"build|test"}, 0, Unasked::Everything, "/", 1, "", {"no group named: build|test\n"}},
        {{"buil"}, 0, Unasked::Everything, "/", 1, "", {"no group named: buil\n"}},
        {{"#"}, 0, Unasked::Everything, "/", 1, "", {"no group named: #\n"}},
        {{}, 0, Unasked::Everything, "checkout", 1, "", {"Name the groups"}},
    };
    for (const auto& c : cases) {
        const Files::TemporaryFolder folder;
        const fs::path checkout = folder.Path() / "my checkout";
        fs::create_directories(checkout / "tools/scripts");
        fs::copy_file(source / "install-packages", checkout / "tools/scripts/install-packages");
        Files::WriteAtomic(checkout / "tools/scripts/packages.txt",
            "# Each line starts with its group.\nbuild bash velmora-absent-one\ntest velmora-absent-two\n"
            "present bash coreutils\n");

        const fs::path bin = folder.Path() / "bin";
        fs::create_directory(bin);
        for (const char* tool : {"awk", "bash", "dirname", "env", "grep", "realpath"}) {
            const std::string found = fmt::format("/usr/bin/{}", tool);
            fs::create_symlink(fs::exists(found) ? found : fmt::format("/bin/{}", tool), bin / tool);
        }
        const fs::path calls = folder.Path() / "calls";
        WriteScript(bin / "id", fmt::format("echo {}", c.user));
        WriteScript(bin / "dpkg-query", "case \"${@: -1}\" in velmora-absent-*) exit 1;; *) echo installed;; esac");
        WriteScript(bin / "apt-get", fmt::format("echo apt-get \"$@\" >>'{}'", calls.string()));
        if (c.sudo) WriteScript(bin / "sudo", FakeSudo(calls, *c.sudo));

        // Runs a line of the shell from that folder, with nothing but the stand-ins on the path.
        const fs::path output = folder.Path() / "output";
        const auto run = [&](const fs::path& from, const std::string& line) {
            Files::WriteAtomic(folder.Path() / "line", line + "\n");
            return std::system(fmt::format("cd '{}' && env -i PATH='{}' bash '{}' </dev/null >'{}' 2>&1", from.string(),
                bin.string(), (folder.Path() / "line").string(), output.string())
                    .c_str());
        };
        std::string arguments;
        for (const std::string_view group : c.groups) arguments += fmt::format(" '{}'", group);
        const int status = run(c.folder == "checkout" ? checkout : fs::path(c.folder),
            fmt::format("'{}'{}", (checkout / "tools/scripts/install-packages").string(), arguments));
        const std::string said = Files::Read(output).value();
        const std::string trace = fmt::format("groups{}, user {}\n{}", arguments, c.user, said);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << trace;
        EXPECT_EQ(Files::Read(calls).value_or(""), c.calls) << trace;
        for (const std::string_view part : c.says) EXPECT_THAT(said, testing::HasSubstr(std::string(part))) << trace;
        if (c.says.empty()) EXPECT_EQ(said, "") << trace;
        // A user whom nothing installs for is told the command that root runs, which works as it stands, from any
        // folder, also where the checkout's path holds a space.
        if (c.user != 0 && c.status != 0) {
            const std::string_view asked = "Have root run:\n    ";
            const std::size_t at = said.find(asked);
            ASSERT_NE(at, std::string::npos) << trace;
            const std::size_t start = at + asked.size();
            const std::string command = said.substr(start, said.find('\n', start) - start);
            WriteScript(bin / "id", "echo 0");
            fs::remove(calls);
            EXPECT_EQ(run("/", command), 0) << command << "\n" << Files::Read(output).value();
            EXPECT_THAT(Files::Read(calls).value_or(""), testing::HasSubstr(install + " velmora-absent-one"))
                << command;
        }
        // It says that it installs only once nothing stands in the way but the install itself.
        if (c.calls.find("apt-get update") == std::string::npos) {
            EXPECT_THAT(said, testing::Not(testing::HasSubstr("Installing:"))) << trace;
        }
    }
}

} // namespace
} // namespace Orvak::Scripts
