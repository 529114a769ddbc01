/*
 * Fetches the terms of an event and shows them in a card, or a loading line while there is no
 * text. The controller's constructor starts the fetch, and the panel follows the service's text,
 * so it updates when that changes.
 */
#include "Pelto/UI/Arcade/Panels/Account/TermsConditionsPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Service/TermsConditionsService.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

TermsConditionsPanelController::TermsConditionsPanelController(ArcadeFactoryStack& stack, const std::string& eventId)
    : PanelControllerBase(stack, ArcadePanelType::TermsConditions, "panel_terms_conditions") {
    UseStandardHeader(Tr("terms_conditions_panel.terms_title"));
    // Only asks for the text, which arrives through TermsText and not from this call.
    Services().TermsConditionsService().RefreshTermsConditions(eventId);
}

IObservable<std::string> TermsConditionsPanelController::TermsText() const {
    return Services().TermsConditionsService().TermsText();
}

void TermsConditionsPanel::Build() {
    BuildPanel({
        .name = "TermsConditionsPanel",
        .background = TopGlow(PeltoSwatch::BrandPurple),
        .contents =
            {
                Theme::Card(Ui::Label{.ref = &_termsText, .style = Theme::Body.WithColor(PeltoSwatch::Grey20)})
                    .Ref(&_termsCard)
                    .Named("TermsText"),
                Theme::Centered(Tr("terms_conditions_panel.loading"), Theme::Muted).Ref(&_loading).Named("Loading"),
            },
    });
}

void TermsConditionsPanel::BindContents() {
    Bind(_termsText, Controller().TermsText());
    // Empty text stands for loading, so the card and the loading line are never shown together.
    const IObservable<bool> hasText =
        Controller().TermsText().Map([](const std::string& text) { return !text.empty(); });
    BindActive(_termsCard, hasText);
    BindInactive(_loading, hasText);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
