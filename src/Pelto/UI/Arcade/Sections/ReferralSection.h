#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The home panel's invitation to bring friends, which leads to the referral panel.
class ReferralSectionController final {
public:
    explicit ReferralSectionController(ArcadeFactoryStack& stack) : _stack(stack) {}

    /// What the newcomer and the referrer get, by the game's current reward settings.
    [[nodiscard]] IObservable<std::string> CardSubtitle() const;

    void CardTapped() const;

private:
    ArcadeFactoryStack& _stack;
};

class ReferralSection final : public ControllerView<ReferralSectionController> {
public:
    void Setup(std::shared_ptr<ReferralSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _cardSubtitleLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
