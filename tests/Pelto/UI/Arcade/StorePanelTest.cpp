#include "Pelto/Iap/IapService.h"
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefitsController.h"
#include "support/SampleHostFixture.h"

namespace Orvak::Testing {
namespace {

using StorePanelTest = SampleHostFixture;
using StoreWithoutPluginsTest = ScreenFixture;

TEST(VipPlansTest, TheSavingIsAWholePercentOfFiftyTwoWeeks) {
    const std::tuple<float, float, const char*> cases[] = {
        {1, 39, "25"},
        {1, 45.5f, "12"},
        {1, 65, "-25"},
        {0, 39, ""},
    };
    for (const auto& [weekly, yearly, saving] : cases) {
        EXPECT_EQ(Pelto::UI::Arcade::VipSubscriptionBenefitsController::SavingText(weekly, yearly), saving);
    }
}

TEST_F(StoreWithoutPluginsTest, SaysThatItHasNothingToSell) {
    Sdk().OpenOrvakPanel(Pelto::UI::Arcade::ArcadePanelType::Store);
    Play("until \"Nothing for sale here\"\nabsent #CubeBundle\nabsent \"Join VIP\"");
}

TEST_F(StorePanelTest, LeavesOutABundleThatTheCatalogueLacks) {
    Sdk().IapService().LoadConsumableProducts(DynamicList{DynamicMap{{"productId", "cubes.pile"}, {"cubes", 1234}}});
    Stack().OpenStorePanel();
    Play("wait 1\nexpect \"1,234\"\nabsent \"First purchase\"");
    EXPECT_EQ(Drive::Target{.path = {"CubeBundle"}}.FindAll().size(), 1);
}

TEST_F(StorePanelTest, RestoresAMembershipThatRunsUntilThePanelFindsItOver) {
    Play("db set device:membership/expiresAt 1894712400000");
    Stack().OpenStorePanel();
    Play(R"(wait 1
            expect "Join VIP"
            tap "Restore purchases"
            expect "You're a VIP"
            absent #Plan)");

    Stack().OpenSubscriptionPanel();
    Play("wait 1\nexpect \"Subscribed\"\nexpect \"Welcome to the club\"\nabsent #Plan");
    Stack().OpenSubscriptionBenefitsPanel();
    Play("wait 1\nskip 3600\nback\nwait 1\nabsent \"Subscribed\"\nabsent \"Welcome to the club\"\nexpect #Plan");
}

} // namespace

} // namespace Orvak::Testing
