/*
 * Raises the revenue signals of a rewarded and an interstitial ad by hand, right after start-up,
 * and looks for both placements in the recorded attributions. A listener connected later than
 * start-up would miss them.
 */
#include "Base/Json.h"
#include "Platform/AdMediation.h"
#include "Platform/Services.h"
#include "Sandbox/World.h"
#include "support/ScreenFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Velmora {
namespace {

using Attribution = Testing::ScreenFixture;

TEST_F(Attribution, HearsOfAdRevenueFromTheEndOfTheStartUp) {
    Platform::Current().ads.Rewarded().RevenuePaid({.placement = "gift", .revenue = 0.25});
    Platform::Current().ads.Interstitial().RevenuePaid({.placement = "between", .revenue = 0.5});

    const std::string tracked = Json::Write(Sandbox::World::Current().state.ledger.Get("telemetry/attributions"));
    EXPECT_THAT(tracked, testing::AllOf(testing::HasSubstr("gift"), testing::HasSubstr("between")));
}

} // namespace
} // namespace Orvak::Velmora
