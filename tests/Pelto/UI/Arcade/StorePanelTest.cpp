/*
 * Covers what the store sells, how a membership is restored and expires, and what a player with
 * too few cubes is told. The cube cases share one template that prepares the same poor player on
 * two hosts, one without products and one with them. Each asks for something too dear, answers the
 * alert, and finally checks the balance and the recorded events.
 */
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefitsController.h"
#include "support/SampleHostFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Testing {
namespace {

using StorePanelTest = SampleHostFixture;
using StoreWithoutPluginsTest = ScreenFixture;

TEST(VipPlansTest, TheSavingIsAWholePercentOfFiftyTwoWeeks) {
    // 52 weeks at 1 cost 52, so a yearly 39 saves 25 percent. 45.5 saves 12.5, shown as 12, and 65
    // costs 25 percent more. A weekly price of 0 has nothing to compare with and gives an empty
    // text.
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
    // The replaced list holds one cube product, so it must be loaded before the store opens.
    Sdk().IapService().LoadConsumableProducts(DynamicList{DynamicMap{{"productId", "cubes.pile"}, {"cubes", 1234}}});
    Stack().OpenStorePanel();
    Play("wait 1\nexpect \"1,234\"\nabsent \"First purchase\"");
    EXPECT_EQ(Drive::Target{.path = {"CubeBundle"}}.FindAll().size(), 1);
}

TEST_F(StorePanelTest, RestoresAMembershipThatRunsUntilThePanelFindsItOver) {
    // This expiry is 13:00 UTC on 2030-01-15, which the skip of 3600 seconds further down passes.
    Play("db set device:membership/expiresAt 1894712400000");
    Stack().OpenStorePanel();
    Play(R"(wait 1
            expect "Join VIP"
            tap "Restore purchases"
            expect "You're a VIP"
            absent #Plan)");

    Stack().OpenSubscriptionPanel();
    Play("wait 1\nexpect \"Subscribed\"\nexpect \"Welcome to the club\"\nabsent #Plan");
    // The benefits panel covers the subscription panel while the membership runs out. Going back
    // must make the panel beneath offer plans again, not show its old state.
    Stack().OpenSubscriptionBenefitsPanel();
    Play("wait 1\nskip 3600\nback\nwait 1\nabsent \"Subscribed\"\nabsent \"Welcome to the club\"\nexpect #Plan");
}

/// A player with an avatar, 10 cubes and no free spin, in a game whose store sells cubes or not.
template <class Game>
class ShortOfCubes : public Game {
protected:
    ShortOfCubes() {
        // The base class depends on the template parameter, so its members are found only through
        // Game:: or this->.
        Pelto::Avatar::AvatarService& avatars = Game::Sdk().Services().AvatarService();
        const Pelto::Avatar::GeneratedInventoryMetadata& items = avatars.GeneratedInventory();
        // Uses the first item of each list, so none of the three may be empty.
        avatars.PostCurrentAvatar({items.bodies[0], items.screens[0], items.colorPalettes[0]}, false);
        this->Play(R"(db set esports:inventories/{uid}/bank {"avatarSpins": 0, "cubes": 10}
                      wait 0.5)");
    }

    static Pelto::UI::Arcade::ArcadeFactoryStack& Arcade() {
        return Game::Sdk().ResolveOverlayController().ArcadeController().Stack();
    }

    /// Asks for what costs more than the player has, up to the alert that follows: a spin or a screen in the shop.
    void AskForTooMuch(std::string_view what) {
        if (what == "spin") {
            Arcade().OpenAvatarSlotMachinePanel(false);
            this->Play("wait 0.5\ntap #SpinButton");
        } else {
            Arcade().OpenAvatarProfilePanel();
            this->Play("wait 0.5\ntap #ScreensTab\nwait 0.5\ntap #Buy_screen_19");
        }
        // Leaves the alert open; the caller has to answer it and then close the panel behind it.
        this->Play("until \"Not enough cubes\"\nwait 0.5");
    }

    void OpenProfile() {
        Arcade().OpenAvatarProfilePanel();
        this->Play("wait 0.5\nexpect \"Share\"");
    }

    void ExpectNothingSpent() {
        // Checks the cost and the act separately: the balance is still the prepared 10, and no
        // spin was recorded.
        this->Play("db expect esports:inventories/{uid}/bank/cubes 10");
        EXPECT_THAT(this->Events("avatar_spin"), testing::IsEmpty());
    }

    std::vector<std::string> ShopAnswers() {
        std::vector<std::string> answers;
        for (const Dynamic& event : this->Events("out_of_cubes_popup")) answers.push_back(event["action"].StringOr());
        return answers;
    }
};

using NoCubesForSaleTest = ShortOfCubes<ScreenFixture>;
using CubesForSaleTest = ShortOfCubes<SampleHostFixture>;

TEST_F(NoCubesForSaleTest, TooFewCubesAreToldWhereCubesComeFromRatherThanSentToAnEmptyStore) {
    // Every round closes both alert and panel, so the next request starts from the same place.
    for (const std::string_view what : {"spin", "screen"}) {
        AskForTooMuch(what);
        Play(R"(expect "You have spent the cubes that every player starts with"
                absent "Go to shop"
                tap "OK"
                wait 0.5
                absent #Popup
                absent #StorePanel
                back
                wait 0.6)");
    }
    OpenProfile();
    Play("absent \"Get cubes\"");
    ExpectNothingSpent();
    // This alert has no shop to offer, so dismissing it must not be reported as an answer.
    EXPECT_THAT(ShopAnswers(), testing::IsEmpty());
}

TEST_F(CubesForSaleTest, TooFewCubesOfferTheStoreThatSellsThemAndReportTheAnswer) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"spin", "Cancel"},
        {"spin", "Go to shop"},
        {"screen", "Go to shop"},
    };
    for (const auto& [what, answer] : cases) {
        AskForTooMuch(what);
        Play(fmt::format("tap \"{}\"\nwait 0.6\nabsent #Popup", answer));
        // The store opens on top of the panel, so this path needs one more "back" than cancelling
        // does.
        if (answer == "Go to shop") Play("until #CubeBundle\nback\nwait 0.6");
        Play("absent #StorePanel\nback\nwait 0.6");
    }
    OpenProfile();
    Play("tap \"Get cubes\"\nuntil #CubeBundle");
    ExpectNothingSpent();
    // Three alerts give three answers in the order of the cases. Opening the store from the
    // profile adds none.
    EXPECT_THAT(ShopAnswers(), testing::ElementsAre("cancel_shop", "open_shop", "open_shop"));
}

} // namespace

} // namespace Orvak::Testing
