/*
 * Plays through the avatar screens of the arcade: slot machine, profile tabs, daily offer, item
 * grid and sharing. Script lines sent through Play tap widgets, change the database, fake or delay
 * network replies and wait, while direct calls reach the services and controllers behind the
 * screens. The results are read from three sides: what is on screen, what the bank holds and which
 * analytics events were sent. Each test starts from the state the fixture's constructor sets up,
 * so the numbers below count from 3 spins and 500 cubes.
 */
#include "Base/Files.h"
#include "Base/Runtime.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Ui.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/UI/Arcade/ArcadeController.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Avatar/Profile/OwnedItemsSectionController.h"
#include "Pelto/UI/Avatar/Tiles/AvatarRadioButtonController.h"
#include "Pelto/UI/OverlayController.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"
#include "support/ScreenFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Orvak::Pelto::Avatar {
namespace {

using testing::ElementsAre;

/// A player with an avatar, 3 free spins and 500 cubes, on the arcade's home panel.
class AvatarScreensTest : public Testing::ScreenFixture {
protected:
    AvatarScreensTest() {
        const GeneratedInventoryMetadata& items = Avatars().GeneratedInventory();
        // The avatar is posted before the panel opens, so the home panel starts with a robot to
        // show.
        Avatars().PostCurrentAvatar({items.bodies[0], items.screens[0], items.colorPalettes[0]}, false);
        Sdk().OpenOrvakPanel();
        Play("wait 1");
    }

    static AvatarService& Avatars() { return Sdk().Services().AvatarService(); }
    static UI::Arcade::ArcadeFactoryStack& Stack() {
        return Sdk().ResolveOverlayController().ArcadeController().Stack();
    }

    void SetInventory(std::string_view path, std::string_view json) {
        // The doubled braces come out of the formatting as {uid}, which the script fills in. The
        // JSON is passed as an argument, so its own braces need no escaping. The short wait lets
        // the change arrive before the next command.
        Play(fmt::format("db set esports:inventories/{{uid}}/{} {}\nwait 0.1", path, json));
    }

    void ExpectBank(std::string_view key, int value) {
        Play(fmt::format("db expect esports:inventories/{{uid}}/bank/{} {}", key, value));
    }

    void OpenSlotMachine() {
        Stack().OpenAvatarSlotMachinePanel(false);
        Play("wait 0.5");
    }

    void OpenProfile() {
        Stack().OpenAvatarProfilePanel();
        Play("wait 0.5");
    }

    /// Reads a label's text also while it is faded out.
    static bool HasLabel(std::string_view text) {
        // The slot machine panel must be open, as the search starts from its object. Going through
        // the widgets finds text regardless of its opacity.
        const auto labels =
            Engine::Scene::Current().Find("AvatarSlotMachinePanel")->FindAllInChildren<Ui::LabelWidget>();
        return std::ranges::count(labels, text, &Ui::LabelWidget::Text) > 0;
    }
};

TEST_F(AvatarScreensTest, TheSpinCountDropsOnlyWhenTheReelsHaveStopped) {
    OpenSlotMachine();
    Play("tap #SpinButton\nwait 2");
    ExpectBank("avatarSpins", 2);
    // The bank is already down to 2 here while the label still says 3, so the player does not
    // learn the outcome from the counter before the reels stop.
    EXPECT_TRUE(HasLabel("3 free spins left"));

    Play("until \"2 free spins left\"\nexpect \"Spin again\"");
    EXPECT_EQ(Avatars().CurrentBody().Value()->id, "body_1");
    EXPECT_THAT(Events("avatar_spin"), ElementsAre(Dynamic(DynamicMap{{"free_spin", 1}, {"free_spins_remaining", 2}})));
}

TEST_F(AvatarScreensTest, ARefusedFreeSpinDoesNotLeaveTheButtonLookingFree) {
    OpenSlotMachine();
    // The refusal is a status inside the body of a successful HTTP reply, so the transport itself
    // reports no error.
    Play("net reply /inventory/spin-avatar 200 {\"status\":409}\ntap #SpinButton\nwait 0.5");
    SetInventory("bank/avatarSpins", "0");
    Play("absent \"3 free spins left\"\nexpect \"50\"\ntap #SpinButton\nwait 1");
    // The second tap is a paid spin: 500 - 50 = 450. The refused one sends no event, hence the
    // single entry below.
    ExpectBank("cubes", 450);
    EXPECT_THAT(Events("avatar_spin"), ElementsAre(Dynamic(DynamicMap{{"free_spin", 0}, {"free_spins_remaining", 0}})));
}

TEST_F(AvatarScreensTest, WithoutAPriceNoCubesAreSpent) {
    // The failing reply is prepared before the offers are requested, which leaves the slot machine
    // without a price.
    Play("allow \"no avatar offers\"\nnet reply /inventory/avatar-offers 200 {\"status\":500}");
    Avatars().AvatarOffers("any token");
    SetInventory("bank/avatarSpins", "0");
    OpenSlotMachine();
    Play("absent \"50\"\ntap #SpinButton\nwait 1");
    ExpectBank("cubes", 500);
}

TEST_F(AvatarScreensTest, TwoBackTapsCloseOnlyTheSlotMachine) {
    OpenProfile();
    OpenSlotMachine();
    // The button is looked up once and its handler called directly, so the second tap arrives even
    // though the first has already begun to close the panel.
    Engine::Object& back = *Engine::Scene::Current().Find("AvatarSlotMachinePanel")->Find("Back");
    back.Get<Ui::ButtonWidget>()->Tapped();
    back.Get<Ui::ButtonWidget>()->Tapped();
    // The screens tab belongs to the profile, so being able to tap it shows that the second tap
    // did not close the profile as well.
    Play("wait 2\nabsent #SpinButton\ntap #ScreensTab");
}

TEST_F(AvatarScreensTest, ASpinMayBeAnsweredAfterThePanelHasGone) {
    OpenSlotMachine();
    // Holding the reply keeps the spin pending until the panel is gone; only then is it released.
    // The spin still counts, and the home panel must show the new number.
    Play("net hold /inventory/spin-avatar\ntap #SpinButton\nback\nwait 0.6\nabsent #AvatarSlotMachinePanel\nnet "
         "release\nwait 1");
    ExpectBank("avatarSpins", 2);
    Play("expect \"2 free spins\"");
}

TEST_F(AvatarScreensTest, ADotMarksATabUntilItIsVisited) {
    OpenProfile();
    Play("absent #BodiesDot\nabsent #AccountDot\nexpect #ScreensDot\ntap #ScreensTab\nwait 0.5\nabsent #ScreensDot");
    // This screen arrives while its tab is open and therefore counts as seen, even after switching
    // to another tab. The next one arrives while the bodies tab is open and brings the dot back.
    SetInventory("avatars/screens/screen_2", R"({"id":"screen_2","rarity":"common"})");
    Play("tap #BodiesTab\nwait 0.5\nabsent #ScreensDot");
    SetInventory("avatars/screens/screen_3", R"({"id":"screen_3","rarity":"common"})");
    Play("expect #ScreensDot");
}

TEST_F(AvatarScreensTest, AnExpiredDailyOfferIsRenewedByItsButton) {
    OpenProfile();
    // 86400 seconds are a full day, which takes the clock past the end of the offer.
    Play("tap #TodayTab\nwait 0.5\nexpect #Buy_firstBundle\nskip 86400\nwait 1.1\nabsent #Buy_firstBundle");
    Play("tap \"Show new robots\"\nuntil #Buy_firstBundle\nabsent \"Show new robots\"");
}

TEST_F(AvatarScreensTest, TheGridSortsPagesAndMarksWhatIsWorn) {
    OpenProfile();
    AvatarScreensDataSectionController section(Avatars());
    // The list is read afresh on each call because it grows and is reordered during the test. The
    // cast is unchecked and relies on this section holding only radio button controllers.
    const auto tile = [&](std::size_t index) {
        return std::static_pointer_cast<AvatarRadioButtonController>(section.VisibleButtons().Value().at(index));
    };

    Dynamic screens = DynamicMap{{"screen_1",
        DynamicMap{{"id", "screen_1"}, {"rarity", "common"}, {"createdAt", ToUnixMilliseconds(Clock::UtcNow())}}}};
    // 99 old screens join screen_1 to make 100. They are all rare but old7, and a higher index
    // means a later creation time.
    for (int index = 1; index < 100; ++index) {
        const std::string id = fmt::format("old{}", index);
        screens.Set(id, DynamicMap{{"id", id}, {"rarity", index == 7 ? "legendary" : "rare"}, {"createdAt", index}});
    }
    SetInventory("avatars/screens", screens.ToString());

    // The common screen_1, created just now, comes ahead of the legendary old7; old99 follows as
    // the newest of the rare ones.
    EXPECT_EQ(tile(0)->AvatarData().ItemId, "screen_1");
    EXPECT_EQ(tile(1)->AvatarData().ItemId, "old7");
    EXPECT_EQ(tile(2)->AvatarData().ItemId, "old99");
    // Pages hold 48 items: 48, then 96, then the remaining 4. The last round also taps the button
    // when there is nothing more to show.
    for (const std::size_t count : {48, 96, 100}) {
        EXPECT_EQ(section.VisibleButtons().Value().size(), count);
        EXPECT_EQ(section.CanShowMore().Value(), count < 100);
        section.MoreButtonTapped();
    }

    EXPECT_TRUE(tile(0)->IsActive().Value());
    // Wearing old7 moves the mark from the first tile to the second without reordering the grid.
    Avatars().SetCurrentScreen({{"old7", "legendary"}});
    EXPECT_FALSE(tile(0)->IsActive().Value());
    EXPECT_TRUE(tile(1)->IsActive().Value());
}

TEST_F(AvatarScreensTest, SharingTheAvatarIsReportedByItsPlacement) {
    OpenProfile();
    Play("tap \"Share\"\nuntil \"Picture saved\"");
    EXPECT_THAT(Events("social_share"), ElementsAre(Dynamic(DynamicMap{{"placement", "share_avatar"}})));
}

TEST_F(AvatarScreensTest, CardsAskedForTogetherEachGetAnOpaquePicture) {
    UI::ScreenshotController& screenshots = Sdk().ResolveScreenshotController();
    const Engine::Sprite night = Engine::Sprite::Load("Images/Game/Backgrounds/Night");
    // Both cards are requested in the same frame, so the second request comes before the first
    // picture can be finished.
    screenshots.CaptureScreenshot({}, UI::AvatarScreenshotMetadata{"first", Avatars().CurrentParts().Value()});
    screenshots.CaptureScreenshot({}, UI::ImageScreenshotMetadata{"second", night, "I won 21 sats!", "Come and play"});
    Play("until \"Picture saved\"");

    std::vector<Engine::Picture> pictures;
    // Directory order is unspecified, so the checks do not depend on which file is which; it is
    // enough that there are two and they differ.
    for (const auto& file : std::filesystem::directory_iterator(Runtime::Current().DataFolder() / "Shared")) {
        pictures.push_back(Engine::Picture::Decode(Files::Read(file.path()).value()).value());
        EXPECT_EQ(pictures.back().Width(), 1080);
        EXPECT_EQ(pictures.back().Pixel(0, 0).a, 1);
    }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_FALSE(pictures[0] == pictures[1]);
    // The object used to render the cards must not stay behind in the scene.
    EXPECT_EQ(Engine::Scene::Current().Find("AvatarScreenshotShare"), nullptr);
}

} // namespace
} // namespace Orvak::Pelto::Avatar
