#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The terms of one draw event. The text is fetched as the panel is built, so it may first show the last event's.
class TermsConditionsPanelController final : public PanelControllerBase {
public:
    TermsConditionsPanelController(ArcadeFactoryStack& stack, const std::string& eventId);

    [[nodiscard]] IObservable<std::string> TermsText() const;
};

class TermsConditionsPanel final : public Panel<TermsConditionsPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::LabelRef _termsText;
    Ui::ObjectRef _termsCard;
    Ui::ObjectRef _loading;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
