/*
 * Runs the wizard through its pages on a real screen and counts how often it reports that it has
 * closed. Tests open it with avatar pages, move with taps or through the queue, and compare the
 * current page, the objects on screen and that count. Opening, paging and closing are animated, so
 * the scripts wait between steps.
 */
#include "Pelto/UI/Interstitials/InterstitialService.h"
#include "Pelto/UI/Wizards/AvatarCreationPage.h"
#include "Pelto/UI/Wizards/WizardController.h"
#include "support/ScreenFixture.h"

namespace Orvak::Pelto::UI {
namespace {

class WizardTest : public Testing::ScreenFixture {
protected:
    WizardTest() {
        Wizard().WizardHasClosedTrigger().Subscribe([this] { ++closings; }).AddTo(_group);
    }

    static WizardController& Wizard() { return Sdk().Services().WizardController(); }
    static WizardPagePointer Current() { return Wizard().WizardQueue().CurrentPageController(); }

    static WizardPagePointer NewPage() {
        return std::make_shared<AvatarCreationPageController>(
            Wizard().WizardQueue(), Sdk().Services().AvatarService(), 0);
    }

    int closings = 0;
    SubscriptionGroup _group;
};

TEST_F(WizardTest, PagingPastEitherEndClosesIt) {
    const WizardPagePointer first = NewPage();
    const WizardPagePointer second = NewPage();
    Wizard().OpenWizard({first, second});
    // Opened while the first wizard is still up, this one is dropped: the pages stay first and
    // second, and only one closing is counted.
    Wizard().OpenWizard({NewPage()});
    Play("wait 0.6\ntap \"Continue\"\nwait 0.4");
    EXPECT_EQ(Current(), second);
    second->NavigateBack();
    Play("wait 0.4");
    EXPECT_EQ(Current(), first);
    first->NavigateBack();
    Play("gone #WizardBackground 1");
    EXPECT_EQ(closings, 1);

    Wizard().OpenWizard({NewPage()});
    // Forward past the only page closes the wizard just as going back from the first one does.
    Play("wait 0.6\ntap \"Continue\"\ngone #WizardBackground 1");
    EXPECT_EQ(closings, 2);
}

TEST_F(WizardTest, OneThatClosesHalfWayOpenIsCleanedUpToo) {
    Wizard().OpenWizard({NewPage()});
    // The wizard is still opening here; the other test waits 0.6 before it taps. A close at this
    // point must still remove the background and the page, count once, and leave the wizard ready
    // to open again.
    Play("wait 0.2");
    Wizard().WizardQueue().ForceCloseWizard();
    Play("wait 0.3\nabsent #WizardBackground\nabsent #AvatarCreationPage");
    EXPECT_EQ(closings, 1);

    const WizardPagePointer next = NewPage();
    Wizard().OpenWizard({next});
    EXPECT_EQ(Current(), next);
}

TEST_F(WizardTest, ThePreloadTurnsIntoTheBackgroundAndACancelIsLeftToTheOwner) {
    Wizard().BeginPreload();
    Play("wait 0.1\nexpect #WizardSpinner");
    Wizard().CancelPreload();
    Play("wait 0.1\nabsent #WizardSpinnerBackground");

    WizardPagePointer cancelledOn;
    Wizard().CancelWizardTrigger().Subscribe([&](const WizardPagePointer& page) { cancelledOn = page; }).AddTo(_group);
    const WizardPagePointer page = NewPage();
    Wizard().BeginPreload();
    Wizard().OpenWizard({page});
    Wizard().WizardQueue().CancelWizard();
    // The background of the preload is still there, without its spinner, and no second one was
    // made. Cancelling only hands the page to the subscriber: the wizard stays up and no closing
    // is counted until its owner acts.
    Play("wait 1\nexpect #WizardSpinnerBackground\nabsent #WizardSpinner\nabsent #WizardBackground");
    EXPECT_EQ(cancelledOn, page);
    EXPECT_EQ(closings, 0);
}

TEST_F(WizardTest, AnInterstitialThatComesUpMeanwhileStaysBehindIt) {
    Wizard().OpenWizard({NewPage()});
    Sdk().Services().InterstitialService().PrizeClaimed(12500);
    // The interstitial is on the screen, but the tap on "Continue" reaches the wizard in front of
    // it, as the one closing shows.
    Play("wait 1\nexpect \"12,500 sats!\"\ntap \"Continue\"\ngone #WizardBackground 1");
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace Orvak::Pelto::UI
