/*
 * Builds the membership panel's header: a title beside a restore button and a chip for members.
 * Build must run before BindContents, which binds the refs that Build fills.
 */
#include "Pelto/UI/Arcade/Panels/Vip/SubscriptionHeader.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void SubscriptionHeaderComponent::Build() {
    const Ui::Node restore =
        Theme::IconButton("Refresh", Call(&SubscriptionHeaderComponentController::RestorePurchases), &_restoreButton);
    const Ui::Node subscribed = Theme::Chip(Tr("subscription_panel.subscribed"), Theme::Good).Ref(&_subscribedLabel);
    BuildBar(HeaderTitle(Tr("subscription_panel.title")), Ui::Row{.children = {restore, subscribed}});
}

void SubscriptionHeaderComponent::BindContents() {
    // This flag is static and asked of the class, while the chip's comes from the instance.
    BindActive(_restoreButton, SubscriptionHeaderComponentController::ShowRestorePurchases());
    BindActive(_subscribedLabel, Controller().ShowSubscribedLabel());
}

} // namespace Orvak::Pelto::UI::Arcade
