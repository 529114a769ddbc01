/*
 * Checks that an exception from a delayed callback is logged by the same Step that runs it: the
 * callback is due at 0.1 and the single step covers 0.2.
 */
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Object.h"
#include "support/RunFixture.h"

namespace Orvak::Engine {
namespace {

using RoutineFailureTest = Testing::RunFixture;

TEST_F(RoutineFailureTest, IsLoggedInTheFrameInWhichItHappens) {
    struct Host final : Component {};
    Application application;
    Object::Create("Host").Add<Host>().After(0.1f, [] { throw std::runtime_error("from a routine"); });

    application.Step(0.2f);
    EXPECT_EQ(Logged().Take(LogLevel::Exception), std::vector<std::string>{"from a routine"});
}

} // namespace
} // namespace Orvak::Engine
