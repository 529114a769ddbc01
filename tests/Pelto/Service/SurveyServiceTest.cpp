/*
 * Offers surveys through the boot-up config and checks when SurveyService shows one and where its
 * two popups lead. Offer loads a config and asks for the survey at once, and Top gives the popup
 * that is then in front.
 */
#include "Pelto/Service/SurveyService.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "support/SdkFixture.h"

namespace Orvak::Pelto {
namespace {

using namespace std::chrono_literals;

class SurveyServiceTest : public Testing::SdkFixture {
protected:
    static bool Offer(const std::string& id, DateTime end, bool enabled = true) {
        const DynamicMap survey{
            {"surveyId", id},
            {"enableSurvey", enabled},
            {"endDateUtc", ToUnixMilliseconds(end)},
            {"interestedSurveyUrl", "https://example.com/keen"},
            {"notInterestedSurveyUrl", "https://example.com/cool"},
        };
        Core().GameBootupConfig().Load(DynamicMap{{"gameBootupConfig", DynamicMap{{"gameSurvey", survey}}}});
        return Services().SurveyService().ShowSurvey();
    }

    // Null when no popup is open or when the one in front is of another kind.
    static auto Top() {
        return std::dynamic_pointer_cast<UI::Popups::CommonAlertPopupController>(
            Core().PopupsStack().TopPopupController().Value());
    }
};

TEST_F(SurveyServiceTest, OnlyARunningSurveyIsShownAndOnlyOnce) {
    EXPECT_FALSE(Offer("a", StartTime + 1h, false));
    // The offers that are turned down do not use up the id: "a" is still shown when it has a full
    // second left, where 999 ms were too little. After that a later end does not bring it back,
    // but a new id does.
    EXPECT_FALSE(Offer("a", StartTime + 999ms));
    EXPECT_TRUE(Offer("a", StartTime + 1s));
    EXPECT_FALSE(Offer("a", StartTime + 1h));
    EXPECT_TRUE(Offer("b", StartTime + 1h));
}

TEST_F(SurveyServiceTest, TheAnswerDecidesWhichPageIsOffered) {
    std::string opened;
    const Connection opening = World().phone.UrlOpened.Connect([&](const std::string& url) { opened = url; });
    Offer("a", StartTime + 1h);
    // The first popup's secondary button leads on to the second popup, so Top is asked again for
    // the next tap.
    Top()->SecondaryButtonTapped();
    Top()->PrimaryButtonTapped();
    EXPECT_FALSE(Top());
    EXPECT_EQ(Events("survey_question").at(0)["answer"], 1);
    EXPECT_EQ(Events("survey_share_opinion").at(0)["answer"], 1);
    EXPECT_EQ(opened, "https://example.com/keen");
}

} // namespace
} // namespace Orvak::Pelto
