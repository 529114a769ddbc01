/*
 * Plays the skills popup from the home screen: buying a tier, running out of coins and reading the
 * descriptions. The arrow on the skills button is followed as well, since it depends on both the
 * coins and what the player has already seen.
 */
#include "support/HomeFixture.h"

namespace Orvak::Velmora {
namespace {

class UpgradeSkillsPopupTest : public Testing::HomeFixture {};

TEST_F(UpgradeSkillsPopupTest, BuysATierOrLeadsThroughTheShop) {
    const SkillConfig& skill = *SkillsControl::Instance().GetConfig(SkillType::LivesLimit);
    Save().SetNumLives(1);
    // Exactly the cost of the first tier, so the second tap on the same button cannot be paid and
    // leads to the shop.
    Save().SetNumCoins(skill.CostForTier(1));
    Play(R"(until #SkillsButton/UpgradeArrow
        tap #SkillsButton
        tap #livesLimit/Buy
        wait 1
        absent #UpgradeArrow
        tap #livesLimit/Buy
        tap #ShopPopup/CloseButton
        until #UpgradeSkillsPopup)");
    EXPECT_EQ(Save().SkillTier(SkillType::LivesLimit), 1);
    // The limit rises from 5 to 6 and the lives are filled up to it, although only 1 was left.
    EXPECT_EQ(std::pair(Save().NumLives(), Save().NumCoins()), std::pair(6, 0));

    // One purchase, told with what it cost and what is left; the detour to the shop buys nothing.
    const std::vector<Dynamic> purchases = Events("skills_purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["coins_spent"], skill.CostForTier(1));
    EXPECT_EQ(purchases[0]["skill_purchased"], "livesLimit");
    EXPECT_EQ(purchases[0]["skill_purchased_lvl"], 1);
    EXPECT_EQ(purchases[0]["balance_coins"], 0);
    EXPECT_EQ(purchases[0]["skill_liveslimit_lvl"], 1);
    EXPECT_EQ(Events("view_skills").size(), 1u);
    EXPECT_EQ(Events("view_shop").size(), 1u);
}

TEST_F(UpgradeSkillsPopupTest, DescribesTheNextTierUntilTheTop) {
    Save().SetSkillTier(SkillType::MoreCoins, 4);
    // Tier 5 is the top, so this skill shows "MAX" without a buy button, while coins at tier 4
    // still have a tier to describe.
    Save().SetSkillTier(SkillType::EnergyOrbLoading, 5);
    Play(R"(tap #SkillsButton
        until "140%"
        expect "MAX"
        absent "faster"
        absent #energyOrbLoading/Buy)");
}

TEST_F(UpgradeSkillsPopupTest, TheArrowComesBackAfterThePhoneWasPutAway) {
    // Plenty for an upgrade throughout, so the arrow goes away only because the popup was seen,
    // and returns after the pause.
    Save().SetNumCoins(10000);
    Play(R"(tap #SkillsButton
        tap #CloseButton
        absent #SkillsButton/UpgradeArrow
        pause
        resume
        until #SkillsButton/UpgradeArrow)");
}

} // namespace
} // namespace Orvak::Velmora
