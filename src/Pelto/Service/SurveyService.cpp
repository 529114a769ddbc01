#include "Pelto/Service/SurveyService.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupWidgets.h"

namespace Orvak::Pelto {

using namespace UI::Popups;

namespace {

/// The made-up rival that the question speaks of.
constexpr Placeholder Opponent{"playerName", "enigma"};

std::shared_ptr<ImagePopupWidgetController> Illustration(std::string_view path) {
    return std::make_shared<ImagePopupWidgetController>(Engine::Sprite::Load(path));
}

} // namespace

bool SurveyService::ShowSurvey() {
    const GameSurveyConfig& survey = _core.GameBootupConfig().SurveyConfig();
    const bool hasEnded = TimeUtility::FromUnixTime(survey.endDateUtc / 1000) <= TimeUtility::TimeNow();
    if (!survey.enableSurvey || hasEnded || _core.UserPrefs().HasShownSurveyId(survey.surveyId)) return false;
    OpenWagerQuestionPopup(survey);
    _core.UserPrefs().SetShownSurveyId(survey.surveyId, true);
    return true;
}

void SurveyService::OpenWagerQuestionPopup(const GameSurveyConfig& survey) {
    const auto answering = [this, &survey](bool answer) {
        return [this, survey, answer] {
            AnalyticsManager::LogSurveyQuestion(survey.surveyId, answer);
            OpenWagerThankYouPopup(survey, answer);
        };
    };
    const CommonAlertData question{
        .Title = Tr("survey.wager.question_title", {Opponent}),
        .Description = Tr("survey.wager.question_description", {Opponent}),
        .PrimaryButtonTitle = Tr("survey.wager.no"),
        .PrimaryAction = answering(false),
        .Style = CommonAlertData::PrimaryStyle::NoStyle,
        .SecondaryButtonTitle = Tr("survey.wager.yes"),
        .SecondaryAction = answering(true),
    };
    ShowAlert(_core.PopupsStack(), question, Illustration("Images/Survey/img_survey_wager"));
}

void SurveyService::OpenWagerThankYouPopup(const GameSurveyConfig& survey, bool answer) {
    const auto openPage = [id = survey.surveyId,
                              url = answer ? survey.interestedSurveyUrl : survey.notInterestedSurveyUrl] {
        AnalyticsManager::LogSurveyShareOpinion(id, true);
        UtilityPlugin::OpenUrl(url);
    };
    const CommonAlertData thanks{
        .Title = Tr("survey.wager.thanks_title"),
        .Description = Tr("survey.wager.thanks_description"),
        .PrimaryButtonTitle = Tr("survey.wager.yeah_sure"),
        .PrimaryAction = openPage,
        .SecondaryButtonTitle = Tr("survey.wager.not_now"),
        .SecondaryAction = [id = survey.surveyId] { AnalyticsManager::LogSurveyShareOpinion(id, false); },
    };
    ShowAlert(_core.PopupsStack(), thanks, Illustration("Images/Survey/img_survey_success"));
}

} // namespace Orvak::Pelto
