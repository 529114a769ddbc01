/*
 * Plays the account and settings panels as a player would, through small scripts that tap, type
 * and wait, and then checks the clipboard, the sign-in state and the backend. The helpers build on
 * one another: OpenSettings goes through OpenAccount, and BeginDeletion through OpenSettings.
 * Scripts can also steer the network and the database, so that a reply comes late or a value
 * changes while a panel is open. The last test uses another fixture, because it needs a store that
 * can hold a membership.
 */
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopupController.h"
#include "Sandbox/World.h"
#include "support/HomeFixture.h"
#include "support/SampleHostFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Testing {
namespace {

constexpr const char* NostrKey = "npub1qypqxpq9qcrsszg2pvxq6rs0zqg3yyc5z5tpwxqergd3c8g7rusqdknev3";

class AccountPanelsTest : public HomeFixture {
protected:
    // Waits for each element before the next step, and a second more at the end so that the panel
    // has come to rest before a test taps on it.
    void OpenAccount() {
        Play(
            "tap #GameBar/MenuButton\nuntil #AccountSettingsRow\ntap #AccountSettingsRow\nuntil #AccountPanel\nwait 1");
    }

    void OpenSettings() {
        OpenAccount();
        Play("tap #AdvancedSettings\nuntil #SettingsPanel\nwait 1");
    }

    /// Opens the delete popup and confirms, up to the provider's sheet.
    void BeginDeletion() {
        OpenSettings();
        // Stops with the account listed but not yet chosen. The tap on "Ada Fenwick" that sets off
        // the deletion is left to the test, which can prepare a failure before it.
        Play(R"(tap #DeleteAccount
            until #ConfirmationField
            tap #ConfirmationField
            type "DELETE"
            tap #DeleteAccountButton
            until "Sign in with Google"
            tap "Sign in with Google"
            until "Ada Fenwick")");
    }

    static Sandbox::World& World() { return Sandbox::World::Current(); }
    static std::string Clipboard() { return Engine::Application::Current().Window().Clipboard(); }
    static bool IsQuitting() { return Engine::Application::Current().IsQuitting(); }
    static bool IsSignedIn() { return Sdk().Core().AuthControl().User().IsSignedIn(); }
    static Dynamic Stored(const std::string& path) { return World().state.database.Get(path); }
};

TEST_F(AccountPanelsTest, ANameIsLoweredAsItIsTypedWithoutMovingTheCaret) {
    OpenAccount();
    // After "Adc" the caret steps back before the c, so B and e must land there: "adbec". Had
    // lowering the B sent the caret to the end, the result would be "adbce". The "!" then brings
    // up the error, and submitting must leave the popup open.
    Play(R"(tap #RenameOrvakId
        until #UsernameField
        tap #UsernameField
        type "Adc"
        key left
        type "B"
        type "e"
        expect "adbec"
        absent #FieldError
        type "!"
        expect "Use only lower-case letters and digits."
        tap #SubmitButton
        wait 0.5
        expect #UsernameField)");
    // The name the player had from the start, so nothing was sent on.
    EXPECT_EQ(Stored("users/" + Sdk().UserId() + "/profile/orvakId"), "nimblepuffin52");
}

TEST_F(AccountPanelsTest, AReplyAfterThePopupHasGoneStillRenames) {
    OpenAccount();
    // The reply is held until the popup has been closed, so its handler runs without the popup
    // that began the request and must still finish the job.
    Play(R"(tap #RenameOrvakId
        until #UsernameField
        tap #UsernameField
        type "ada2030"
        net hold /rename-orvak-id
        tap #SubmitButton
        wait 0.5
        back
        gone #UsernameField
        net release
        until "ada2030"
        wait 1
        absent #FatalErrorAlert)");
    // The database shows the new name before the reply, whose handling logs the event, has come back.
    EXPECT_EQ(Events("change_orvak_user_name").size(), 1);
}

TEST_F(AccountPanelsTest, AnEmptyRenameReplyFailsTheJob) {
    OpenAccount();
    // The allow line announces the report that this failure causes, and must come before the tap
    // that leads to it.
    Play(R"(tap #RenameOrvakId
        until #UsernameField
        tap #UsernameField
        type "ada2030"
        allow "rename_orvak_id"
        net reply /rename-orvak-id 200 ""
        tap #SubmitButton
        until #FatalErrorAlert)");
    // A failed job must also free the runner, or later jobs would be turned away.
    EXPECT_FALSE(Sdk().JobRunner().IsBusy());
}

TEST_F(AccountPanelsTest, APlayerWithoutANameHasAWordInItsPlace) {
    Play("db set users/{uid}/profile/orvakId \"\"");
    OpenAccount();
    // The panel and the clipboard use "Player", while the rename popup shows the word in lower
    // case, in keeping with the names it accepts.
    Play(R"(expect "Player"
        tap #CopyOrvakId
        tap #RenameOrvakId
        until #UsernameField
        expect "player")");
    EXPECT_EQ(Clipboard(), "Player");
}

TEST_F(AccountPanelsTest, AVerifiedPlayerIsAskedBeforeVerifyingAgain) {
    // The short wait lets the new id reach the client before the panel opens.
    Play("db set users/{uid}/profile/discord/discordId \"4242\"\nwait 0.2");
    OpenAccount();
    Play(R"(tap #VerifyOnDiscord
        until "Already verified"
        tap "Not now"
        gone "Already verified")");
}

TEST_F(AccountPanelsTest, TheTermsRowComesAndGoesWithTheDraw) {
    OpenAccount();
    Play("expect #PrivacyAndTerms\nabsent #PrivacyOnly");
    // Sets the published value directly, with the panel open, so the row has to follow the change
    // and not just the state at opening.
    Sdk().Services().CloudTournament().IsValid().SetValue(false);
    Play("wait 0.1\nexpect #PrivacyOnly\nabsent #TermsAndConditions");
    Sdk().Services().CloudTournament().IsValid().SetValue(true);
    Play("wait 0.1\nexpect #TermsAndConditions\nabsent #PrivacyOnly");
}

TEST_F(AccountPanelsTest, SignOutIsRefusedWhileAnotherJobRuns) {
    OpenAccount();
    // The job lasts five seconds, longer than the script waits, so it still holds the runner when
    // the player confirms.
    RunLongJob(5);
    Play(R"(scroll #SignOut
        tap #SignOut
        until "Sign out?"
        tap #PrimaryButton
        gone "Sign out?"
        wait 1
        absent "Signed out")");
    EXPECT_TRUE(IsSignedIn());
}

TEST_F(AccountPanelsTest, TheBackKeyOnTheSignedOutAlertQuitsAsItsButtonDoes) {
    OpenAccount();
    Play(R"(scroll #SignOut
        tap #SignOut
        until "Sign out?"
        tap #PrimaryButton
        until "Signed out"
        wait 0.5)");
    EXPECT_FALSE(IsSignedIn());
    // Signing out alone doesn't quit. Checked before the back key, so that the quit below can only
    // be its doing.
    EXPECT_FALSE(IsQuitting());
    Play("back");
    EXPECT_TRUE(IsQuitting());
}

TEST_F(AccountPanelsTest, DeletionRemovesThePlayersDataAndTheBackKeyThenQuits) {
    const std::string user = "users/" + Sdk().UserId();
    // Without this check the test would also pass for a player who never had any data.
    ASSERT_FALSE(Stored(user).IsNull());
    BeginDeletion();
    Play("tap \"Ada Fenwick\"\nuntil \"Account deleted\"\nwait 0.5");
    EXPECT_TRUE(Stored(user).IsNull());
    // The player has a record in the ledger too, apart from the one in the database, and both must
    // go.
    EXPECT_TRUE(World().state.ledger.Get("players/" + Sdk().UserId()).IsNull());
    Play("back");
    EXPECT_TRUE(IsQuitting());
}

TEST_F(AccountPanelsTest, AFailedDeletionSaysWhyAndLeavesTheDatabaseListening) {
    BeginDeletion();
    // The network goes as soon as the new sign-in has been noted, so that only the deletion fails.
    const Connection cut = World().state.ledger.Changed.Connect([](const std::string& path, const Dynamic&) {
        if (path.ends_with("signedInAt")) World().network.SetUp(false);
    });
    Play(R"(tap "Ada Fenwick"
        until "Account not deleted"
        expect "We couldn't reach the server. Check your connection and try again.")");
    // The connection has to be back before the checks below, which need the database.
    World().network.SetUp(true);
    Play("tap \"OK\"\ngone \"Account not deleted\"");

    EXPECT_TRUE(IsSignedIn());
    // Tries both directions: a new gem figure must reach the local data, and a value written
    // through the save's reference must reach the database. A deletion that stopped the listeners
    // and then failed would break this.
    SetGems(42);
    EXPECT_EQ(Sdk().CloudAccount().LocalData().Bank().HardCurrency(), 42);
    Sdk().CloudSave().Reference()->Child("lives").Set(3);
    Play("wait 0.5\ndb expect users/{uid}/games/{game}/account/save/lives 3");
    EXPECT_FALSE(Sdk().JobRunner().IsBusy());
}

TEST_F(AccountPanelsTest, WithoutAKnownProviderNothingIsDeleted) {
    OpenSettings();
    Play("tap #DeleteAccount\nuntil #ConfirmationField\ntap #ConfirmationField\ntype \"DELETE\"");
    // Replaces the session while the popup is open and already filled in, so at the tap there is
    // no provider left that could confirm the player.
    Sdk().Core().AuthControl().SignInAnonymously("test");
    Play("wait 0.5\nallow \"Unexpected state\"\ntap #DeleteAccountButton\nuntil \"Account not deleted\"");
    Play(R"(expect "We don't know how you signed in, so we can't confirm that the account is yours."
        absent "Sign in again")");
    std::vector<std::string> reports;
    for (const auto& crash : World().cloud.CrashReporter().Crashes()) reports.push_back(crash.name);
    // Looks for the one name among the reports, so others may stand beside it.
    EXPECT_THAT(reports, testing::Contains("Unexpected state"));
    EXPECT_FALSE(Sdk().JobRunner().IsBusy());
    EXPECT_TRUE(IsSignedIn());
}

TEST_F(AccountPanelsTest, TheSettingsShowTheKeyShortAndCopyItWhole) {
    OpenSettings();
    Play(R"(expect "No key yet"
        absent #CopyNostrPubkey
        tap #EditNostrPubkey
        until #PubkeyField
        tap #PubkeyField)");
    // The key is put in with fmt::format, as the raw strings of the scripts can't take a variable.
    Play(fmt::format("type \"{}\"\ntap #SubmitButton\ngone #PubkeyField\nwait 0.5", NostrKey));
    // The panel shows the first 20 characters and three dots, while the clipboard below must get
    // the whole key.
    Play("expect \"npub1qypqxpq9qcrsszg...\"");
    Play("tap #CopyNostrPubkey");
    EXPECT_EQ(Clipboard(), NostrKey);
}

TEST_F(AccountPanelsTest, TheDebugSectionFollowsTheAbility) {
    OpenSettings();
    // Both changes are made with the panel open: the section appears and vanishes without the
    // panel being opened again.
    Play(R"(absent #Debug
        db set users/{uid}/profile/abilities/allowAdMediations true
        until #AdMediations
        db set users/{uid}/profile/abilities/allowAdMediations false
        gone #Debug)");
}

TEST_F(AccountPanelsTest, OnlyAKeyThatBeginsWithNpubIsOffered) {
    using Popup = Pelto::UI::Popups::EditNostrPubkeyPopupController;
    // An empty error means that the key is accepted. Only the beginning counts, so "npub" alone
    // passes, while a capital N or a leading space doesn't, since neither is corrected.
    const std::pair<std::string_view, std::string> cases[] = {
        {"", "Please enter your public key."},
        {"npub", ""},
        {"npub1anything", ""},
        {"Npub1", "A public key begins with npub."},
        {" npub1", "A public key begins with npub."},
    };
    for (const auto& [key, error] : cases) EXPECT_EQ(Popup::ValidatePubkey(key), error) << key;
}

class AccountPanelWithStoreTest : public SampleHostFixture {};

TEST_F(AccountPanelWithStoreTest, AMemberManagesTheMembershipButIsNeverOfferedARestore) {
    Stack().OpenAccountPanel();
    Play("wait 1\nabsent #ManageSubscription\nabsent #RestorePurchases");
    Play("db set device:membership/expiresAt 1999999999000");
    // Called on the service itself, as the panel has no row for it.
    Sdk().IapService().RestorePurchases();
    Play("wait 0.5\nexpect #ManageSubscription\nabsent #RestorePurchases");
    // The store says that restoring is possible, so the missing row is the panel's own decision.
    EXPECT_TRUE(Sdk().IapService().CanRestorePurchases().Value());
}

} // namespace
} // namespace Orvak::Testing
