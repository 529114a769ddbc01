/*
 * Builds the views of the profile's item sections: owned items, premium offers and daily offers.
 * Each Build uses Section to put a title above its rows and leaves an empty grid for the tiles.
 * Setup sets the title once and then passes each new list from the controller to the grid, so the
 * tiles follow the controller without a rebuild of the section.
 */
#include "Pelto/UI/Avatar/Profile/ItemSections.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {
namespace {

namespace Theme = UI::Theme;

/// The space below a section belongs to its contents, so that a hidden section leaves no gap.
Ui::Node Section(Ui::LabelRef* title, Ui::Nodes rows, Ui::ObjectRef* contents = nullptr) {
    // Callers pass just the rows below the title. The vector is a copy, so inserting here leaves
    // theirs unchanged.
    rows.insert(rows.begin(), Ui::Label{.ref = title, .style = Theme::Heading});
    const Ui::Node column = Ui::Column{.padding = {0, 0, 0, 20}, .gap = 10, .children = rows};
    // The reference goes to the inner column, which includes the title; the outer one stays in
    // place when that is switched off. Without a reference the section cannot be hidden as a
    // whole, as with the daily offers.
    return Ui::Column{.children = {contents ? column.Ref(contents) : column}};
}

} // namespace

void OwnedItemsSection::Build() {
    const Ui::Node showMore = Theme::Button({
        .ref = &_showMoreButton,
        .text = Tr("avatar_profile.show_more"),
        .kind = Theme::ButtonKind::Secondary,
        .onTap = Call(&OwnedItemsSectionController::MoreButtonTapped),
    });
    Ui::Build(*this, Section(&_title, {_tiles.In(Ui::Grid{.columns = 4, .gap = 2}), showMore}, &_mainContents));
}

void OwnedItemsSection::Setup(std::shared_ptr<OwnedItemsSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    _title->SetText(Controller().Title());
    // Hides title, tiles and button together while no avatar is set. The button has a further
    // condition of its own below.
    BindActive(_mainContents, Controller().AvatarIsSet());
    Watch(Controller().VisibleButtons(),
        [this](const UI::RadioButtonsController::Buttons& tiles) { _tiles.Show(tiles); });
    BindActive(_showMoreButton, Controller().CanShowMore());
}

void AvatarPremiumSection::Build() {
    Ui::Build(
        *this, Section(&_title, {_buttons.In(Ui::Grid{.columns = 4, .gap = Theme::SmallGap})}, &_sectionContents));
}

void AvatarPremiumSection::Setup(std::shared_ptr<ShopSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    _title->SetText(Controller().Title());
    Watch(Controller().ButtonControllers(), [this](const OfferButtons& buttons) {
        // An empty list hides the section with its title, so no heading stands above nothing; one
        // offer is enough to bring it back.
        _sectionContents->SetActive(!buttons.empty());
        _buttons.Show(buttons);
    });
}

void AvatarDailyDataSection::Build() {
    const Ui::Nodes timeout{
        Theme::Icon("Clock", Theme::MutedInk, 18), Ui::Label{.ref = &_timeoutLabel, .style = Theme::Muted}};
    const Ui::Nodes rows{
        _buttons.In(Ui::Grid{.columns = 3, .gap = 8}),
        Ui::Row{.gap = Theme::SmallGap, .justify = Ui::Justify::Center, .children = timeout}.Ref(&_timeoutContainer),
        Theme::Button({
            .ref = &_refreshButton,
            .text = Tr("avatar_profile.refresh_offers"),
            .icon = Theme::Icon("Refresh", Theme::Ink, 20),
            .onTap = Call(&AvatarDailyDataSectionController::RefreshOffersNow),
        }),
    };
    // Passes no reference for the contents: only the countdown and the refresh button are
    // switched, and the title and grid remain.
    Ui::Build(*this, Section(&_title, rows));
}

void AvatarDailyDataSection::Setup(std::shared_ptr<AvatarDailyDataSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    _title->SetText(Controller().Title());
    Watch(Controller().ButtonControllers(), [this](const OfferButtons& buttons) { _buttons.Show(buttons); });
    Bind(_timeoutLabel, Controller().BundleExpiresTime());
    // Countdown and refresh button take turns: before expiry the countdown shows, after it the
    // button does. Repeated values are dropped, so false, false, true reaches each binding as
    // false, true and the objects are switched only on a real change.
    BindInactive(_timeoutContainer, Controller().AvatarOffersExpired().DistinctUntilChanged());
    BindActive(_refreshButton, Controller().AvatarOffersExpired().DistinctUntilChanged());
}

} // namespace Orvak::Pelto::Avatar
