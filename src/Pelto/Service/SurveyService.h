#pragma once

namespace Orvak::Pelto {

class PeltoCore;
struct GameSurveyConfig;

/// The two-step survey of the boot-up settings: a question, then thanks with the offer of a page for that answer.
class SurveyService final {
public:
    explicit SurveyService(PeltoCore& core) : _core(core) {}

    /// Returns whether it opened the survey. Each is shown once per installation, whatever the player does with it.
    bool ShowSurvey();

private:
    void OpenWagerQuestionPopup(const GameSurveyConfig& survey);
    void OpenWagerThankYouPopup(const GameSurveyConfig& survey, bool answer);

    PeltoCore& _core;
};

} // namespace Orvak::Pelto
