#include "Pelto/UI/Avatar/Tiles/AvatarOfferButton.h"

#include "Base/Text.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {

namespace Theme = UI::Theme;

std::string AvatarOfferButtonController::Price() const {
    return Text::Thousands(_offer.priceCubes);
}

void AvatarOfferButtonController::ButtonTapped() const {
    if (_offer.buy) _offer.buy();
}

void AvatarOfferButton::Build() {
    Ui::Build(
        *this, Ui::Column{.children = {
                              Ui::Column{.padding = {5, 5, 5, 7},
                                  .gap = Theme::SmallGap,
                                  .children =
                                      {
                                          Ui::Embed<AvatarTile>(&_tile),
                                          Theme::Figure(Theme::Emblem::Cube, &_priceLabel, Theme::Strong.WithSize(14))
                                              .AlignSelf(Ui::Align::Center),
                                      }}
                                  .Background(Theme::CardLook)
                                  .Ref(&_button)
                                  .OnTap(Call(&AvatarOfferButtonController::ButtonTapped)),
                              Ui::Box{.children =
                                          {
                                              Theme::Icon("Clock", Theme::FaintInk, 32).Anchor(Ui::At::Center),
                                          }}
                                  .Background({.color = PeltoSwatch::Grey80, .radius = Theme::Radius})
                                  .Aspect(1)
                                  .Ref(&_nullOverlay),
                          }});
}

void AvatarOfferButton::Setup(std::shared_ptr<AvatarOfferButtonController> controller) {
    if (!controller || !Rebind(std::move(controller))) return;

    const AvatarOfferButtonController::Offer& offer = Controller().Data();
    _button->SetName("Buy_" + offer.id);
    _tile->SetRenderer(offer.renderer);
    _tile->SetRarityColor(offer.rarityColor.value_or(Colors::White));
    _tile->ShowRarityBadge(offer.rarityColor.has_value());
    _priceLabel->SetText(Controller().Price());
    BindInactive(_button, offer.expired.DistinctUntilChanged());
    BindActive(_nullOverlay, offer.expired.DistinctUntilChanged());
}

} // namespace Orvak::Pelto::Avatar
