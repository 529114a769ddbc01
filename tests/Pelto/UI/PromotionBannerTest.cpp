/*
 * Boots the SDK with made-up banner promotions and checks which placement the banner controller
 * picks, what it exposes for it and how closing works. Promote writes the pictures and the
 * promotion into the ledger and then boots up, so it has to come before any controller is created.
 * Shown and ShownId each create a new controller, which chooses afresh, while dismissals are kept
 * in the user preferences and so carry over from one controller to the next.
 */
#include "Pelto/UI/Banner/PromotionBannerController.h"

#include "Pelto/Core/UserPrefs.h"
#include "Pelto/PeltoCore.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::UI {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// A placement of the banner that shows the picture of the media placement with the same id.
DynamicMap Banner(std::int64_t width = 328, std::string url = "https://promo.example/cup") {
    return {{"placementUrl", std::move(url)}, {"bannerWidth", width}, {"bannerHeight", 91}};
}

class PromotionBannerTest : public Testing::SdkFixture {
protected:
    PromotionBannerTest() : SdkFixture({.overlay = "Banners"}) {}

    /// Boots up with these banners, each of which has a picture of the media network unless it is named "bare".
    void Promote(const DynamicMap& placements, bool enabled = true, TimeSpan endsIn = 24h) {
        DynamicMap pictures;
        for (const auto& [id, placement] : placements) {
            if (id == "bare") continue;
            // The "sliver" placement has a normal banner size but a picture too thin to show,
            // which sets the picture's size apart from the placement's.
            const std::string picture = id == "sliver" ? "Sliver" : "HomeBanner";
            pictures.Set(id, DynamicMap{{"type", "peltobanner"}, {"filetype", "png"}, {"isLocalized", false},
                                 {"imageUrl", World().backend.PictureUrl(picture)}});
        }
        const DynamicMap promotion{{"enablePromotion", enabled},
            {"endDateUtc", ToUnixMilliseconds(Clock::UtcNow() + endsIn)}, {"placements", placements}};
        // The shipped promotion's own placement stays in the record, so it is put out of the way.
        Core().UserPrefs().DismissBannerPromotionId("homeBanner", true);
        // Both records have to be in the ledger before BootUp, which is when the SDK fetches them.
        World().state.ledger.Set("bootup/placements", pictures);
        World().state.ledger.Set("bootup/gameBootupConfig/bannerPromotion", promotion);
        BootUp();
        Advance(1);
    }

    static std::shared_ptr<PromotionBannerController> Shown() {
        auto banner = PromotionBannerController::Create(Core());
        // A moment for the new controller to choose its placement and take up the picture, before
        // a test reads its values.
        Advance(0.1);
        return banner;
    }

    static std::string ShownId() {
        const auto placement = Shown()->CurrentPlacement().Value();
        return placement ? placement->placementId : "";
    }
};

TEST_F(PromotionBannerTest, ARunningPromotionShowsItsPlacementWithItsButton) {
    // The button's fields are merged over the plain banner. No icon is among them, so
    // HasBannerButtonIcon has to stay false.
    DynamicMap banner = Banner();
    banner.Merge(DynamicMap{{"hasBannerButton", true}, {"buttonTitle", DynamicMap{{"en", "Join"}}},
        {"buttonColorHex", "#FFC72E"}, {"buttonPosition", "topRight"}});
    Promote({{"cup", banner}});
    const auto shown = Shown();
    EXPECT_EQ(shown->BannerWidth().Value(), 328);
    EXPECT_EQ(shown->BannerHeight().Value(), 91);
    EXPECT_EQ(shown->TopPaddingHeight().Value(), 16);
    EXPECT_EQ(shown->BannerAlpha().Value(), 1);
    EXPECT_TRUE(shown->BannerSprite().Value());
    EXPECT_EQ(shown->BannerButtonTitle().Value(), "Join");
    EXPECT_EQ(shown->BannerButtonPosition().Value(), PromotionBannerController::Placement::PositionType::TopRight);
    EXPECT_FALSE(shown->HasBannerButtonIcon().Value());

    std::string opened;
    const Connection opening = World().phone.UrlOpened.Connect([&](const std::string& url) { opened = url; });
    shown->OpenBannerUrl();
    EXPECT_EQ(opened, "https://promo.example/cup");
}

// Each case spoils one condition and leaves the others as in a banner that would show. The
// controller must then report no placement and also a height and alpha of 0, so that the banner
// takes up no room.
TEST_F(PromotionBannerTest, NothingShowsWithoutARunningPromotionAndAPictureOfSomeSize) {
    struct Case {
        std::string name;
        DynamicMap placements;
        bool enabled = true;
        TimeSpan endsIn = 24h;
    };
    const std::vector<Case> cases{
        {"switched off", {{"cup", Banner()}}, false},
        {"ended", {{"cup", Banner()}}, true, -1s},
        {"no placements", {}},
        {"no width", {{"cup", Banner(0)}}},
        {"no address", {{"cup", Banner(328, "")}}},
        {"a thin picture", {{"sliver", Banner()}}},
        {"no picture", {{"bare", Banner()}}},
    };
    for (const Case& test : cases) {
        Promote(test.placements, test.enabled, test.endsIn);
        const auto shown = Shown();
        EXPECT_FALSE(shown->CurrentPlacement().Value()) << test.name;
        EXPECT_FALSE(shown->HasBanner().Value()) << test.name;
        EXPECT_EQ(shown->BannerHeight().Value(), 0) << test.name;
        EXPECT_EQ(shown->BannerAlpha().Value(), 0) << test.name;
        EXPECT_FALSE(shown->HasBannerButton().Value()) << test.name;
    }
    Logged().Take(LogLevel::Error);
}

TEST_F(PromotionBannerTest, ClosingRemembersThePlacementAtOnceAndThenFoldsTheBannerAway) {
    Core().UserPrefs().DismissBannerPromotionId("one", true);
    Promote({{"one", Banner()}, {"two", Banner()}, {"three", Banner()}});
    // One dismissal is made before the boot-up and one after it, and both must count. That leaves
    // "two" as the only choice, and six new controllers in a row have to agree on it.
    Core().UserPrefs().DismissBannerPromotionId("three", true);
    for (int attempt = 0; attempt < 6; ++attempt) EXPECT_EQ(ShownId(), "two");

    const auto shown = Shown();
    shown->CloseBanner();
    // Checked before any time passes: the dismissal is stored on the call itself and does not wait
    // for the animation.
    EXPECT_TRUE(Core().UserPrefs().HasDismissedBannerPromotionId("two"));
    // The banner fades first and folds afterwards. After 0.2 s it is almost invisible but still 91
    // high; at 0.5 s in all, the height and the padding above it are both 0.
    shown->Behaviour().Update(0.2f);
    EXPECT_LT(shown->BannerAlpha().Value(), 0.05f);
    EXPECT_EQ(shown->BannerHeight().Value(), 91);
    shown->Behaviour().Update(0.3f);
    EXPECT_EQ(shown->BannerHeight().Value(), 0);
    EXPECT_EQ(shown->TopPaddingHeight().Value(), 0);
    EXPECT_FALSE(shown->HasBanner().Value());
    // All three placements are dismissed by now, so a new controller finds none.
    EXPECT_EQ(ShownId(), "");
}

} // namespace
} // namespace Orvak::Pelto::UI
