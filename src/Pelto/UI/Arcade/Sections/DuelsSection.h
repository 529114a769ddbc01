/*
 * Declares the duels card and its controller, which turns the service's claimable count into a
 * flag and a text for the view.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The home panel's card that leads to the duels.
class DuelsSectionController final {
public:
    explicit DuelsSectionController(ArcadeFactoryStack& stack) : _stack(stack) {}

    [[nodiscard]] IReadableData<bool> HasResultsToClaim() const;
    [[nodiscard]] IReadableData<std::string> ResultsLabel() const;

    void CardTapped() const;

private:
    // A reference, so the stack must outlive the controller.
    ArcadeFactoryStack& _stack;
};

class DuelsSection final : public ControllerView<DuelsSectionController> {
public:
    void Setup(std::shared_ptr<DuelsSectionController> controller);

private:
    void Build() override;

    // Made active only while there are results to claim.
    Ui::ObjectRef _resultsRibbon;
    Ui::LabelRef _resultsRibbonLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
