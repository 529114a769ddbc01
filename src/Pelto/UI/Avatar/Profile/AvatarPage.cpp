/*
 * Fills one scroll area with views for a page's sections, choosing each view by the type of its
 * controller.
 */
#include "Pelto/UI/Avatar/Profile/AvatarPage.h"

#include "Pelto/UI/Arcade/Sections/AvatarGeneratorSection.h"
#include "Pelto/UI/Avatar/Profile/AvatarAccountDataSection.h"
#include "Pelto/UI/Avatar/Profile/ItemSections.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {

void AvatarPage::Build() {
    Ui::Build(*this,
        Ui::Scroll{.ref = &_scroll, .padding = {UI::Theme::Gutter, 4, UI::Theme::Gutter, UI::Theme::Gutter}}.Fill());
}

void AvatarPage::Setup(std::shared_ptr<AvatarPageController> controller) {
    using namespace UI::Arcade::Sections;
    // Leaving here on false also keeps a second set of sections from being added to the scroll
    // content.
    if (!Rebind(std::move(controller))) return;

    UI::ViewFactory<AvatarSectionController> sections;
    // Links a controller type to the view that shows it. The pairs must be registered before the
    // loop creates views from them.
    sections.Shows<OwnedItemsSectionController, OwnedItemsSection>();
    sections.Shows<AvatarDailyDataSectionController, AvatarDailyDataSection>();
    sections.Shows<ShopSectionController, AvatarPremiumSection>();
    sections.Shows<AvatarAccountDataSectionController, AvatarAccountDataSection>();
    sections.Shows<AvatarGeneratorSectionController, AvatarGeneratorSection>();
    // Sections appear in the order in which the page's constructor added them.
    for (const auto& section : Controller().SectionControllers()) sections.Create(section, _scroll->Content());
}

} // namespace Orvak::Pelto::Avatar
