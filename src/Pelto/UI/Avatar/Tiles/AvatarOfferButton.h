#pragma once

#include "Pelto/UI/Avatar/Tiles/AvatarTile.h"

namespace Orvak::Pelto::Avatar {

/// Something that is sold for cubes: a premium screen or palette, or a daily bundle.
class AvatarOfferButtonController final {
public:
    struct Offer {
        std::string id;
        std::shared_ptr<AvatarRendererController> renderer; ///< Null for a bundle that the offer lacks.
        std::int64_t priceCubes = 0;
        std::optional<Color> rarityColor;
        IObservable<bool> expired = Observable::Just(false);
        std::function<void()> buy; ///< May be empty.
    };

    explicit AvatarOfferButtonController(Offer offer) : _offer(std::move(offer)) {}

    [[nodiscard]] const Offer& Data() const { return _offer; }
    [[nodiscard]] std::string Price() const;
    void ButtonTapped() const;

private:
    Offer _offer;
};

using OfferButtons = std::vector<std::shared_ptr<AvatarOfferButtonController>>;

/// A tile over its price, which gives way to a blank once the offer has expired. It is named after its offer.
class AvatarOfferButton final : public UI::ControllerView<AvatarOfferButtonController> {
public:
    void Setup(std::shared_ptr<AvatarOfferButtonController> controller);

private:
    void Build() override;

    Ui::ObjectRef _button;
    Ui::ObjectRef _nullOverlay;
    AvatarTileRef _tile;
    Ui::LabelRef _priceLabel;
};

} // namespace Orvak::Pelto::Avatar
