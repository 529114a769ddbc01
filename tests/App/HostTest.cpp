#include "Base/Files.h"
#include "Drive/Driver.h"
#include "support/SampleHost/SampleHost.h"

#include <gmock/gmock.h>

namespace Orvak::App {
namespace {

/// Velmora and the sample host, another game on the SDK, which a player must be able to tell apart.
const struct {
    std::string_view program;
    Host host;
    std::string_view name;
    std::string_view greeting;
} Programs[] = {
    {"velmora", {}, "Velmora", "Welcome to Velmora."},
    {"velmora-sample-host", Testing::SampleHost(), "Pelto Sample Host", "Welcome to the Pelto Sample Host,"},
};

/// The window's title is checked where there is a window, by the first run's test.
TEST(HostTest, EachProgramGoesByItsOwnNameOnTheSandboxsSheetsAndInItsTutorial) {
    for (const auto& p : Programs) {
        Drive::Driver driver({.host = p.host});
        driver.Run(fmt::format(R"(
            until "I agree"
            tap "I agree"
            until "Sign in with Google"
            tap "Sign in with Google"
            until "to continue to {}"
            tap "Ada Fenwick"
            until "{}")",
            p.name, p.greeting));
    }
}

/// Each takes the options that the README gives for `./run`, whichever program it starts.
TEST(HostTest, EachProgramsHelpListsTheOptionsOfTheReadme) {
    for (const auto& p : Programs) {
        const Files::TemporaryFolder folder;
        const auto output = folder.Path() / "output";
        const int status = std::system(
            fmt::format("'{}' --help >'{}' 2>&1", (Files::ProgramFolder() / p.program).string(), output.string())
                .c_str());
        const std::string help = Files::Read(output).value();
        EXPECT_EQ(status, 0) << help;
        for (const char* option :
            {"--data", "--screen", "--seed", "--now", "--language", "--apps", "--verbose", "link TEXT"})
            EXPECT_THAT(help, testing::HasSubstr(option)) << p.program;
    }
}

} // namespace
} // namespace Orvak::App
