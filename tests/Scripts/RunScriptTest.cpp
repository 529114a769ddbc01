#include "Base/Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Orvak::Scripts {
namespace {

namespace fs = std::filesystem;

/// Runs a copy of `run` whose installing and building do nothing, in front of the programs that were built. Their
/// usage line names the command that was typed, rather than the program that it starts.
TEST(RunScriptTest, TheUsageLineNamesWhatWasTyped) {
    const fs::path programs = Files::ProgramFolder();
    const auto source = fs::canonical(programs / "assets").parent_path() / "run";
    const struct {
        std::string_view typed;
        std::string_view usage;
    } cases[] = {
        {"./run --help", "Usage: ./run [OPTIONS] [link]\n"},
        {"./run --sample-host --help", "Usage: ./run --sample-host [OPTIONS] [link]\n"},
        {"'../my checkout/run' --help", "Usage: ../my checkout/run [OPTIONS] [link]\n"},
    };
    const Files::TemporaryFolder folder;
    const fs::path checkout = folder.Path() / "my checkout";
    fs::create_directories(checkout / "tools/scripts");
    fs::create_directories(checkout / "build/release");
    fs::copy_file(source, checkout / "run");
    for (const char* script : {"install-packages", "build"}) {
        Files::WriteAtomic(checkout / "tools/scripts" / script, "#!/bin/sh\n");
        fs::permissions(checkout / "tools/scripts" / script, fs::perms::owner_all);
    }
    for (const char* program : {"velmora", "velmora-sample-host"})
        fs::create_symlink(programs / program, checkout / "build/release" / program);

    const fs::path output = folder.Path() / "output";
    for (const auto& [typed, usage] : cases) {
        const int status =
            std::system(fmt::format("cd '{}' && {} >'{}' 2>&1", checkout.string(), typed, output.string()).c_str());
        const std::string said = Files::Read(output).value();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << typed << "\n" << said;
        EXPECT_THAT(said, testing::HasSubstr(std::string(usage))) << typed;
    }
}

} // namespace
} // namespace Orvak::Scripts
