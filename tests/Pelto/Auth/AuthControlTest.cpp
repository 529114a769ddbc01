/*
 * Takes a player through signing in with Twitter, signing out and deleting the account. A sign-in
 * starts a task and opens a browser page; the page yields a callback link, and opening that link
 * in the app lets the task finish. The tests vary that link, or cancel along the way, and look at
 * the user, the logged events and the requests sent. The second fixture begins signed in and
 * checks what is left of the connection to the database afterwards.
 */
#include "Pelto/Auth/AuthControl.h"

#include "Base/Json.h"
#include "Base/Url.h"
#include "Engine/Net/Http.h"
#include "Pelto/Account/CloudAccount.h"
#include "support/SignedInFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Auth {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Type = SignInProvider::Type;

// Starts with the SDK booted, the providers set up and the auth state determined, but with nobody
// signed in.
class SigningIn : public Testing::SdkFixture {
protected:
    SigningIn() {
        BootUp();
        Auth().SetupSignInProviders(Core().PeltoConfig(), Core().PeltoPrivateConfig());
        Await(Auth().DetermineAuthState());
    }

    static AuthControl& Auth() { return Core().AuthControl(); }

    /// Begins a Twitter sign-in, and runs until the browser has opened.
    Task<> BeginTwitter() {
        // Forgets the page of an earlier attempt; otherwise the wait below would end at once and
        // the test would go on with an old address.
        _browserUrl.clear();
        const Task<> signIn = Auth().SignInWithProvider(Type::Twitter, false, "test");
        PumpUntil([this] { return !_browserUrl.empty(); });
        return signIn;
    }

    /// The link with which Twitter sends that person back from the page that was opened last.
    std::string CallbackFor(const std::string& handle) {
        // Plays the person at the browser: the page address already has a query, so the chosen
        // account is appended to it, and the reply holds the link back to the game.
        const auto page = Await(Engine::Http::Send({.url = _browserUrl + "&user=" + handle}));
        return Json::Parse(page.body)["data"]["redirect"].AsString();
    }

private:
    std::string _browserUrl;
    // Stays below _browserUrl, which its handler writes to: members are built in the order of
    // their declaration and destroyed in reverse.
    Connection _urlOpened = World().phone.UrlOpened.Connect([this](std::string url) { _browserUrl = std::move(url); });
};

TEST_F(SigningIn, AFreshInstallHasNoUserAndNoToken) {
    EXPECT_FALSE(Auth().User().IsValid());
    EXPECT_EQ(FailureOf(Auth().FetchBearerToken()), "Not signed in, unable to get token.");
    EXPECT_EQ(FailureOf(Auth().SignInWithProvider(Type::Apple, false, "")), "Sign in provider not initialized Apple");
    EXPECT_EQ(Auth().User().UserId(), "");
    EXPECT_THAT(Reports(), testing::ElementsAre("Unexpected state"));
}

TEST_F(SigningIn, TwitterTellsANewPlayerFromAReturningOneAndLogsNoToken) {
    // The same person signs in twice: the first time the account is new, the second time it is
    // already known.
    for (const int isNewPlayer : {1, 0}) {
        const Task<> signIn = BeginTwitter();
        const std::string link = CallbackFor("ada");
        App().OpenDeepLink(link);
        Await(signIn);

        EXPECT_EQ(Auth().User().CurrentUserProvider(), Type::Twitter);
        const Dynamic event = Events("sign_in_orvak_account").back();
        EXPECT_EQ(event["service"], "twitter");
        EXPECT_EQ(event["new_player"], isNewPlayer);
        // Takes the values to look for from the callback link itself, so each of its parameters is
        // checked against the log at all three levels.
        for (const auto& [name, secret] : Url::ParseQuery(Url::Parse(link)->query)) {
            for (const auto level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
                EXPECT_FALSE(Logged().Contains(level, secret)) << name;
        }
        Runtime::Current().Skip(std::chrono::minutes(1));
    }
}

TEST_F(SigningIn, AnyLinkButItsOwnCallbackFailsTheTwitterSignIn) {
    const Task<> strangers = BeginTwitter();
    // A genuine callback, but from an attempt that is cancelled next, so it cannot answer any of
    // the later ones.
    const std::string strangersCallback = CallbackFor("ben");
    Auth().CancelSignIn();
    EXPECT_TRUE(strangers.IsCancelled());

    // Besides that callback: the right parameters at another address, a refusal, text that is no
    // link, and a link that gives oauth_token twice.
    for (const std::string& link :
        {strangersCallback, std::string("velmora://elsewhere?oauth_token=a&oauth_verifier=b"),
            std::string("velmora://twitter-callback?denied=a"), std::string("not a link"),
            std::string("velmora://twitter-callback?oauth_token=a&oauth_token=b&oauth_verifier=c")}) {
        const Task<> signIn = BeginTwitter();
        App().OpenDeepLink(link);
        EXPECT_EQ(FailureOf(signIn), "The link did not answer the Twitter sign-in") << link;
    }
    // Each attempt ended before a request token was exchanged for an access token.
    EXPECT_THAT(Requests("/oauth/access_token"), IsEmpty());
    EXPECT_FALSE(Auth().User().IsValid());
}

TEST_F(SigningIn, ACancelDuringTheTokenRequestEndsTheSignInOnceThePageHasOpened) {
    const Task<> signIn = Auth().SignInWithProvider(Type::Twitter, false, "test");
    Auth().CancelSignIn();
    // The cancel does not end the task on the spot. It stays pending while the request runs and
    // counts as cancelled only when it ends.
    EXPECT_TRUE(signIn.IsPending());

    PumpUntil([&] { return !signIn.IsPending(); });
    EXPECT_TRUE(signIn.IsCancelled());
}

class LeavingTheAccount : public Testing::SignedInFixture {
protected:
    static AuthControl& Auth() { return Core().AuthControl(); }
    static int Gems() { return Sdk().CloudAccount().LocalData().Bank().HardCurrency(); }
};

TEST_F(LeavingTheAccount, SignOutKeepsTheUserValidButSilencesTheAccount) {
    // Takes the id while the user is still signed in, so both writes go to the same bank, before
    // and after the sign-out.
    const std::string gemsPath = "users/" + UserId() + "/games/{game}/account/bank/hardCurrency";
    Store(gemsPath, 5);

    Auth().SignOutUser();
    Store(gemsPath, 9);

    EXPECT_FALSE(Auth().User().IsSignedIn());
    // The 9 was stored after the sign-out and must not reach the local data, which keeps the last
    // value it received.
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Events("sign_out_orvak_account").at(0)["service"], "google");
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(LeavingTheAccount, DeletionRemovesThePlayer) {
    // The id is read before the deletion, since it is needed afterwards to look for the player's
    // record.
    const std::string user = "users/" + UserId();

    Await(Auth().DeleteUser());

    EXPECT_TRUE(Stored(user).IsNull());
    EXPECT_FALSE(Auth().User().IsSignedIn());
    EXPECT_EQ(FatalError(), "");
    EXPECT_EQ(Events("delete_account").at(0)["service"], "google");
}

TEST_F(LeavingTheAccount, AFailedDeletionPutsTheDatabaseBackOnline) {
    // Ages the sign-in by an hour, which is too old for a deletion, so the call below has to
    // throw.
    Runtime::Current().Skip(std::chrono::hours(1));
    try {
        Await(Auth().DeleteUser());
        FAIL() << "The sign-in is too old for a deletion.";
    } catch (const Platform::AuthException& error) {
        EXPECT_THAT(AuthControl::FindHumanReadableError(error), HasSubstr("sign in again"));
    }

    // Tests the connection in both directions: a save written by the game must reach the database,
    // and gems stored in the database must reach the game.
    Sdk().CloudSave().Reference()->Child("lives").Set(3);
    Store("users/{uid}/games/{game}/account/bank/hardCurrency", 9);
    EXPECT_EQ(Stored("users/{uid}/games/{game}/account/save/lives"), 3);
    EXPECT_EQ(Gems(), 9);
}

} // namespace
} // namespace Orvak::Pelto::Auth
