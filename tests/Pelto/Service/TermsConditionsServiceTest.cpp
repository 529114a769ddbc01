/*
 * Checks that terms are fetched once for an event, and that a failed fetch gives a text with their
 * address instead.
 */
#include "Pelto/Service/TermsConditionsService.h"

#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;
using TermsConditionsServiceTest = Testing::SdkFixture;

TEST_F(TermsConditionsServiceTest, RemembersOnlyTheLastTermsThatItGot) {
    TermsConditionsService& service = Services().TermsConditionsService();
    const auto show = [&](const std::string& eventId) {
        service.RefreshTermsConditions(eventId);
        // The refresh returns before the answer is in, so the text is read after a Pump.
        Pump();
        return service.TermsText().Value();
    };
    World().network.ReplyOnce("/a/terms", 200, "Be nice.");
    World().network.ReplyOnce("/b/terms", 204, "");
    EXPECT_EQ(show("a"), "Be nice.");
    EXPECT_THAT(show("b"), EndsWith("\n \n" + World().backend.address + "/event/v0/event/b/terms"));
    // The failure for "b" did not push out the terms of "a": they come back without a third
    // request.
    EXPECT_EQ(show("a"), "Be nice.");
    EXPECT_THAT(Requests("/terms"), SizeIs(2));
    EXPECT_THAT(Reports(), ElementsAre("Failed to get terms and conditions, status: 204"));
}

} // namespace
} // namespace Orvak::Pelto
