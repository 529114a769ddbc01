#include "Drive/Driver.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/PeltoLifeCycle.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Service/RequestDispatcher.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/OverlayCanvas.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupWidgets.h"
#include "Pelto/UI/Theme/Theme.h"

#include <gtest/gtest.h>

namespace Orvak::Pelto::UI {
namespace {

/// The overlay over a game that is one big button.
class OverlayTest : public testing::Test {
protected:
    void StartGame() {
        Engine::Object::Create("LifeCycle").Add<PeltoLifeCycle>();
        OverlayCanvas::Create();
        Ui::Append(Ui::Canvas::Create("Game").Owner(),
            Ui::Shape{.style = {.color = Color::Rgb(0x58B9E8)}}.OnQuietTap([this] { ++gameTaps; }));
        PeltoSDK::OnRequestNavigateBack().Add([this] { ++gameBacks; });
    }

    static PeltoCore& Core() { return PeltoSDK::Instance().Core(); }

    /// A call to the path that meets the failure four times, after which it waits for the no-connection alert's Retry.
    Task<RequestDispatcher::RequestResult> CallThatWaits(const std::string& failure, const std::string& path) {
        driver.Run(fmt::format("{0}\n {0}\n {0}\n {0}", failure));
        return Core().RequestDispatcher().Execute({.method = "GET", .uri = Backend::Url(path)});
    }

    int gameTaps = 0;
    int gameBacks = 0;
    Drive::Driver driver{{.host = {.start = [this] { StartGame(); }}}};
};

TEST_F(OverlayTest, PopupsStackAndTheBackKeyTakesOneAtATimeBeforeItReachesTheGame) {
    int bought = 0;
    Popups::ShowAlert(Core().PopupsStack(),
        {.Title = "Buy this hat?",
            .Description = "It goes well with any robot.",
            .PrimaryButtonTitle = "Buy",
            .PrimaryAction = [&] { ++bought; },
            .Style = Popups::CommonAlertData::PrimaryStyle::Purchase,
            .SecondaryButtonTitle = "Not now"},
        std::make_shared<Popups::ImagePopupWidgetController>(Engine::Sprite::Load(Theme::Emblem::Vip)));
    const auto upper = Popups::ShowAlert(
        Core().PopupsStack(), {.Title = "Upper", .PrimaryButtonTitle = "OK", .PrimaryAction = [&] { --bought; }});
    driver.Run(R"(until "Upper"
        absent "Buy"
        absent #SecondaryButton
        tap 50 50
        back
        until "Buy")");
    upper->ClosePopup();
    driver.Run(R"(tap "Buy"
        absent #Popup)");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(gameTaps + gameBacks, 0);

    driver.Run("tap 50 50\nback");
    EXPECT_EQ(gameTaps, 1);
    EXPECT_EQ(gameBacks, 1);
}

// No feature of the SDK asks for this widget yet, so it is shown here.
TEST_F(OverlayTest, ACountOfCubesCanStandAboveTheButtons) {
    Popups::ShowAlert(Core().PopupsStack(), {.Title = "Out of cubes", .PrimaryButtonTitle = "OK"},
        std::make_shared<Popups::NoCubesPopupWidgetController>("0 cubes left"));
    driver.Run(R"(until "0 cubes left"
        expect "Out of cubes"
        tap "OK"
        absent #Popup)");
}

TEST_F(OverlayTest, TheFatalAlertShowsTheMessageAsItIsAndCanOnlyBeLeftByQuitting) {
    OverlayCanvas::Create();
    Core().ShowFatalError("Status code: <b>500</b>");
    driver.Run(R"(until "Status code: <b>500</b>"
        back
        tap 50 50
        wait 1
        absent "Get help"
        tap "Close game")");
    EXPECT_EQ(gameTaps + gameBacks, 0);
    EXPECT_TRUE(driver.Application().IsQuitting());
}

// The same alert and Retry, whoever fails: a server that asks for time was reached, and the player need not look at
// the connection. The words follow the last failure each time the alert comes up again.
TEST_F(OverlayTest, TheNoConnectionAlertSaysWhenTheServerIsBusyInstead) {
    const struct {
        const char* failure;
        const char* words;
        const char* notWords;
    } rounds[]{
        {"net reply /ping 503 {}", "The server is busy right now. Try again in a moment.", "No connection"},
        {"net down", "Check your connection", "Server busy"},
        {"net reply /ping 429 {}", "Server busy", "Check your connection"},
    };
    // After a Retry one more failure brings the alert up again.
    const auto call = CallThatWaits(rounds[0].failure, "/ping");
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.failure);
        if (&round != &rounds[0])
            driver.Run(fmt::format("net up\n {}\n tap \"Retry\"\n gone \"Retry\"", round.failure));
        driver.Run(fmt::format("until \"{}\" 10\n absent \"{}\"", round.words, round.notWords));
    }
    driver.Run("net up\n net reply /ping 200 pong\n tap \"Retry\"");
    ASSERT_TRUE(driver.WaitUntil([&call] { return !call.IsPending(); }, 5));
    EXPECT_EQ(call.Result().downloadedText, "pong");
    driver.Run("absent \"Retry\"");
}

// Where one waiting call found no network, the alert says so, and it keeps saying so while Retry takes it away,
// whichever call came first.
TEST_F(OverlayTest, TheNoConnectionAlertKeepsItsWordsWhileItGoes) {
    const struct {
        const char* name;
        const char* firstFailure;
        const char* secondFailure;
    } orders[]{
        {"no network, then a refusal", "net down", "net reply /pong 503 {}"},
        {"a refusal, then no network", "net reply /ping 503 {}", "net down"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        const auto first = CallThatWaits(order.firstFailure, "/ping");
        driver.Run("until \"Retry\" 10\n net up");
        // The second waits too, its last failure 3.5 s after its first.
        const auto second = CallThatWaits(order.secondFailure, "/pong");
        driver.Run(R"(wait 4
            expect "Check your connection"
            net up
            net reply /ping 200 pong
            net reply /pong 200 pong
            tap "Retry"
            expect "Check your connection"
            absent "Server busy"
            gone "Retry")");
        ASSERT_TRUE(driver.WaitUntil([&] { return !first.IsPending() && !second.IsPending(); }, 5));
        EXPECT_EQ(first.Result().downloadedText, "pong");
        EXPECT_EQ(second.Result().downloadedText, "pong");
    }
}

TEST_F(OverlayTest, TheBusyIndicatorWaitsOutItsDelayAndSwallowsTapsOnlyForBlockingWork) {
    Core().WorksInProgress().OnWorkStart("quiet", "");
    driver.Run("wait 0.9\nabsent #BusySpinner\nuntil #BusySpinner 0.3\ntap 50 50");
    EXPECT_EQ(gameTaps, 1);

    Core().WorksInProgress().OnWorkEnd("quiet");
    Core().WorksInProgress().OnWorkStart("blocking", "Saving your avatar", 0, true);
    driver.Run("until \"Saving your avatar\"\ntap 50 50");
    EXPECT_EQ(gameTaps, 1);

    Core().WorksInProgress().OnWorkEnd("blocking");
    driver.Run("gone #BusySpinner 0.3");
}

} // namespace
} // namespace Orvak::Pelto::UI
