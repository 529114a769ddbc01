/*
 * Checks what the bootup check makes of the backend's reply, either the sandbox's own or one
 * written by the test. The task yields whether the player must update, or fails with a message. On
 * success the parts of the record go to the configs, the purchase service and the media control,
 * where the tests look for them. The last test does without the fixture and drives the whole game,
 * as it needs the alert on screen.
 */
#include "Pelto/Core/BootupAppChecker.h"

#include "Base/Json.h"
#include "Drive/Driver.h"
#include "Pelto/Ads/MediaNetworkControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoLifeCycle.h"
#include "Pelto/UI/OverlayCanvas.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace testing;

class BootupAppCheckerTest : public Testing::SdkFixture {
protected:
    // German tells a text in the device's language apart from one that fell back to English.
    BootupAppCheckerTest() : SdkFixture({.phone = {.language = "de"}}) {}

    static Task<bool> Check() { return Services().BootupAppChecker().PerformBootupChecks(); }

    static Task<bool> CheckAnswered(const std::string& body) {
        // The reply serves one request, so it has to be set before each check.
        World().network.ReplyOnce("/bootup", 200, body);
        return Check();
    }

    static Task<bool> CheckWithData(const std::string& data) {
        return CheckAnswered(R"({"status": 200, "data": )" + data + "}");
    }
};

TEST_F(BootupAppCheckerTest, HandsEveryPieceOfTheBackendsRecordToItsOwner) {
    EXPECT_FALSE(Await(Check()));
    EXPECT_EQ(Core().PeltoPrivateConfig().esportsBaseUrl, World().backend.address);
    EXPECT_TRUE(Core().GameBootupConfig().HasJackpots());
    EXPECT_TRUE(Services().IapService().GetConsumableProductData(Sandbox::Seed("Products")[0]["productId"].AsString()));
    const auto banner =
        Await(Core().MediaNetworkControl().GetRandomMediaAsset(MediaNetworkControl::PlacementType::PeltoBanner));
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->Sprite());
    EXPECT_THAT(Logged().Lines(LogLevel::Error), IsEmpty());
}

TEST_F(BootupAppCheckerTest, DemandsAnUpdateForANewerInterfaceOrBuild) {
    // With the game at build 42, an older or equal build asks for nothing, and 43 demands an
    // update. Interface 2 demands one even at build 42.
    PeltoConfig::Override({{"buildNumber", "42"}});
    for (const auto& [version, build, update] :
        {std::tuple(1, 41, false), {1, 42, false}, {1, 43, true}, {2, 42, true}}) {
        const std::string data = Json::Write(DynamicMap{{"apiVersion", version}, {"buildNumber", build}});
        EXPECT_EQ(Await(CheckWithData(data)), update) << data;
    }
}

TEST_F(BootupAppCheckerTest, ARefusalFailsWithItsMessageAndLoadsNothing) {
    // The reply arrives with the HTTP status 200, and the refusal is only in its body. It carries
    // a config as well, to show that a refused record is not read.
    const char* refusal =
        R"({"status": 500, "message": "Closed today", "data": {"gameBootupConfig": {"hasNostr": true}}})";
    EXPECT_EQ(FailureOf(CheckAnswered(refusal)), "Closed today");
    EXPECT_FALSE(Core().GameBootupConfig().HasNostr());
}

TEST_F(BootupAppCheckerTest, AFailureWithoutAReasonNamesTheStatusItHasOrWhatItLacks) {
    // Null counts as absent, and an empty message as none. A status of the wrong type is named
    // before missing data is, as the last two rows show, and is quoted as JSON: the text "200" is
    // not taken for the number.
    for (const auto& [body, message] : {
             std::pair(R"({})", "The reply has no data."),
             {R"({"status": null})", "The reply has no data."},
             {R"({"status": 500})", "The reply has the status 500."},
             {R"({"status": 0, "data": {}})", "The reply has the status 0."},
             {R"({"status": 503, "message": "", "data": {}})", "The reply has the status 503."},
             {R"({"data": {"buildNumber": 1}})", "The reply has no status."},
             {R"({"status": "200", "data": {"buildNumber": 1}})",
                 R"(The reply has a status that is not a number: "200".)"},
             {R"({"status": true})", "The reply has a status that is not a number: true."},
             {R"({"status": [200]})", "The reply has a status that is not a number: [200]."},
         }) {
        EXPECT_EQ(FailureOf(CheckAnswered(body)), message) << body;
    }
}

TEST_F(BootupAppCheckerTest, EveryMalformedReplyFailsTheCheck) {
    // The last body nests 200,000 lists, which would exhaust the stack of a parser that recursed
    // without a limit.
    const std::string bodies[] = {
        "", "null", "[]", "<html>", "\xFF\xFE", R"({"status": 200})", std::string(200'000, '[')};
    for (const std::string& body : bodies) EXPECT_TRUE(FailureOf(CheckAnswered(body))) << body.substr(0, 40);

    // These are well-formed replies with the status 200, each with one value of the wrong type or,
    // for 1e99, outside the range of an integer.
    for (const char* data : {
             "7",
             R"({"buildNumber": 1e99})",
             R"({"gameBootupConfig": []})",
             R"({"gameBootupConfig": {"hasLeagues": "perhaps"}})",
             R"({"gameBootupConfig": {"bannerPromotion": {"placements": {"home": 3}}}})",
             R"({"placements": {"home": "picture"}})",
             R"({"products": [1]})",
         }) {
        EXPECT_TRUE(FailureOf(CheckWithData(data))) << data;
    }
}

TEST_F(BootupAppCheckerTest, PromotionsAreReadInTheDevicesLanguageOrElseInEnglish) {
    // In this raw string the title holds a backslash followed by n, not a line break. Reading it
    // has to turn the two characters into one.
    Await(CheckWithData(R"({"gameBootupConfig": {
        "gamePromotion": {"headerNew": {"en": "New", "de": "Neu"}, "titleNew": {"fr": "Un", "en": "One\\ntwo"}},
        "bannerPromotion": {"placements": {
            "plain": {"placementUrl": "u", "bannerWidth": 300, "hasBannerButton": true, "buttonColorHex": "dull"},
            "fancy": {"placementUrl": "u", "bannerWidth": 3, "bannerHeight": 1, "hasBannerButton": true,
                      "buttonTitle": {"en": "Go"}, "buttonColorHex": "#FF008A", "buttonPosition": "topRight"}}}}})"));
    const GameBootupConfig& config = Core().GameBootupConfig();
    EXPECT_EQ(config.GamePromotion().headerNew, "Neu");
    // There is no German title, so the English one is used, although French is listed first.
    EXPECT_EQ(config.GamePromotion().titleNew, "One\ntwo");
    // The promotion has no end date, so this is the default.
    EXPECT_EQ(config.GamePromotion().endDateUtc, 946'684'800);

    // Placements keep the order of the reply: "plain" comes first, though "fancy" sorts before it.
    const auto& plain = config.BannerPromotion().placements.at(0);
    // It has no height, and its button has no title, so neither the placement nor the button
    // counts.
    EXPECT_FALSE(plain.IsValid() || plain.hasBannerButton);
    // "dull" is not a colour, and the fallback is used instead of failing the check.
    EXPECT_EQ(plain.bannerButtonColor, PeltoSwatch::BrandBlue);
    const auto& fancy = config.BannerPromotion().placements.at(1);
    EXPECT_TRUE(fancy.IsValid() && fancy.hasBannerButton);
    EXPECT_EQ(fancy.bannerButtonColor, PeltoSwatch::BrandPink);
    EXPECT_EQ(fancy.bannerButtonPosition, BannerPromotionConfig::Placement::PositionType::TopRight);
}

TEST(BootupOfflineTest, TheAlertComesUpAfterTheRetriesAndItsButtonRecovers) {
    Drive::Driver driver({.host = {.start = [] {
        Engine::Object::Create("Pelto").Add<PeltoLifeCycle>();
        UI::OverlayCanvas::Create();
    }}});
    // The network has to be down before the check sends its first request.
    Sandbox::World::Current().network.SetUp(false);
    const Task<bool> check = PeltoSDK::Instance().Services().BootupAppChecker().PerformBootupChecks();
    // No alert may show while the retries last, which takes more than 3.4 seconds.
    driver.Run(R"(
        wait 3.4
        absent "No connection"
        until "No connection" 1
    )");
    Sandbox::World::Current().network.SetUp(true);
    driver.Run(R"(
        tap "Retry"
        wait 2.5
        absent "No connection"
    )");
    // This is the task that was started offline: the button lets it finish, and no second check is
    // needed.
    EXPECT_TRUE(check.IsSucceeded());
}

} // namespace
} // namespace Orvak::Pelto
