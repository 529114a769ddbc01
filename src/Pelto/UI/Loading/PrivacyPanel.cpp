/*
 * Lays out the consent panel and fills it from its controller. Build creates the whole tree, with
 * the title and button texts in place but three labels empty, since their words come from the
 * controller. Setup binds the controller and then writes those labels, so Build must have filled
 * the refs by then.
 */
#include "Pelto/UI/Loading/PrivacyPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Loading/PrivacyController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

void PrivacyPanel::Build() {
    const Ui::Nodes explanation{
        Theme::Centered({}, Theme::Muted, &_instructions1),
        Theme::Centered({}, Theme::Muted.WithBold().WithColor(PeltoSwatch::BrandPink), &_privacyUrl)
            .Padding({0, Theme::SmallGap})
            .OnTap(Call(&PrivacyController::OnPrivacyPolicyClick))
            .Named("PrivacyPolicyLink"),
        Theme::Centered({}, Theme::Muted, &_instructions2),
    };
    const Ui::Nodes content{
        Theme::Centered(Tr("privacy_panel.title"), Theme::Title),
        Ui::Column{.children = explanation}.Margin({0, 0, 0, Theme::SmallGap}),
        Theme::Button({.text = Tr("privacy_panel.agree"), .onTap = Call(&PrivacyController::OnAgreeClick)}),
        Theme::Button({.text = Tr("privacy_panel.disagree"),
            .kind = Theme::ButtonKind::Secondary,
            .onTap = Call(&PrivacyController::OnDisagreeClick)}),
    };
    // The header view wraps the content, so its pictures stand above the title.
    Ui::Build(*this, _header.Above(content));
}

void PrivacyPanel::Setup(std::shared_ptr<PrivacyController> controller) {
    // When Rebind declines, the labels and the header keep what they show.
    if (!Rebind(std::move(controller))) return;
    _header.Setup(Controller().LoadingHeaderController());
    _instructions1->SetText(Controller().PrivacyLabelText1());
    _privacyUrl->SetText(Controller().PrivacyUrl());
    _instructions2->SetText(Controller().PrivacyLabelText2());
}

} // namespace Orvak::Pelto::UI
