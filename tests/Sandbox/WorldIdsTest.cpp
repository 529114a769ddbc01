#include "Base/Files.h"
#include "Base/Ids.h"
#include "Base/Runtime.h"
#include "Sandbox/World.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

/// The first id drawn after each of a few starts on one folder, with the same seed each time.
std::vector<std::string> Starts(const std::filesystem::path& folder, bool repeatableIds) {
    std::vector<std::string> drawn;
    for (int start = 0; start < 3; ++start) {
        const Runtime runtime({.seed = 9, .startTime = ParseIso("2030-01-15T12:00:00Z"), .dataFolder = folder});
        World::Start({.repeatableIds = repeatableIds});
        drawn.push_back(Ids::Guid());
    }
    return drawn;
}

TEST(WorldIdsTest, ASeededSandboxRepeatsItsIdsButNoStartDrawsThoseOfAnEarlierOne) {
    const Files::TemporaryFolder folder;
    const auto first = Starts(folder.Path() / "first", true);
    EXPECT_EQ(Starts(folder.Path() / "second one", true), first);
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size()) << testing::PrintToString(first);
    EXPECT_NE(Starts(folder.Path() / "third", false), Starts(folder.Path() / "fourth", false));
}

} // namespace
} // namespace Orvak::Sandbox
