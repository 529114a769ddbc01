/*
 * Declares a plan's data, its controller and its tile. The data is set once, so a changed price
 * needs a new controller, not an update of the old one.
 */
#pragma once

#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Components/DoubleBadge.h"

namespace Orvak::Pelto::UI::Arcade {

/// One plan of the membership.
struct SubscriptionMembershipData {
    // Handed to the purchase service on a tap, so it must be the store's own id.
    std::string ProductId;
    std::int64_t Duration = 0; ///< Days.
    // The store's localized text, shown as it is and not meant for arithmetic.
    std::string Price;
    Engine::Sprite Icon;
    // While false, the tile hides the badge and with it both texts below.
    bool HasBadge = false;
    std::string BadgeText;
    std::string AltBadgeText;
};

class SubscriptionButtonItemController final {
public:
    SubscriptionButtonItemController(IapService& iapService, SubscriptionMembershipData membershipData)
        : _iapService(iapService), _membershipData(std::move(membershipData)) {}

    [[nodiscard]] const SubscriptionMembershipData& MembershipData() const { return _membershipData; }
    void ButtonTapped();

private:
    IapService& _iapService;
    SubscriptionMembershipData _membershipData;
};

class SubscriptionButtonItem final : public ControllerView<SubscriptionButtonItemController> {
public:
    void Setup(std::shared_ptr<SubscriptionButtonItemController> controller);

private:
    void Build() override;

    Ui::LabelRef _durationLabel;
    Ui::LabelRef _priceLabel;
    Ui::ImageRef _iconImage;
    Engine::Handle<DoubleBadge> _badge;
};

} // namespace Orvak::Pelto::UI::Arcade
