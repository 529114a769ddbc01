/*
 * Declares the section of benefits that more than one panel shows. The membership flag is passed
 * in, so the panel decides about the greeting: one gives the live flag, another a constant false.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {
// Enough here, as the header names the stack only by reference.
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// What the membership brings, at length.
class SubscriptionBenefitsSectionController final {
public:
    SubscriptionBenefitsSectionController(const ArcadeFactoryStack& stack, IReadableData<bool> hasGameVip);

    /// The title greets a member.
    [[nodiscard]] IReadableData<bool> ShowTitle() const { return _hasGameVip; }
    // Follows whether the game has avatars, without which the cube card is hidden.
    [[nodiscard]] IReadableData<bool> HasCubes() const { return _hasCubes; }
    [[nodiscard]] std::string FreeCubesTitle() const;
    [[nodiscard]] std::string FreeCubesDescription() const;

private:
    IReadableData<bool> _hasGameVip;
    IReadableData<bool> _hasCubes;
    // Already formatted for display. Title and description both insert this string, so their
    // amounts can't differ.
    std::string _cubesAmount;
};

class SubscriptionBenefitsSection final : public ControllerView<SubscriptionBenefitsSectionController> {
public:
    void Setup(std::shared_ptr<SubscriptionBenefitsSectionController> controller);

private:
    void Build() override;

    Ui::ObjectRef _titleContainer;
    Ui::ObjectRef _freeCubesBenefit;
    Ui::LabelRef _freeCubesTitle;
    Ui::LabelRef _freeCubesDescription;
};

/// The crown in its light, which heads the membership's panels.
Ui::Node VipCrown();

} // namespace Orvak::Pelto::UI::Arcade::Sections
