/*
 * Declares the daily draw panel and the controller that holds one controller for each of its
 * sections.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
// Forward declarations are enough here, because a shared_ptr member may point to an incomplete
// type; code that creates or uses the controllers needs their full headers.
class DailyDrawHelpSectionController;
class DailyDrawPrizesSectionController;
class DailyDrawRulesSectionController;
class DailyDrawStatsSectionController;
} // namespace Orvak::Pelto::UI::Arcade::Sections

namespace Orvak::Pelto::UI::Arcade::Panels {

class DailyDrawPanelController final : public PanelControllerBase {
public:
    explicit DailyDrawPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IObservable<bool> HasValidTournament() const;

    // These pointers are const, so each section controller is fixed once the panel controller is
    // constructed.
    const std::shared_ptr<Sections::DailyDrawStatsSectionController> stats;
    const std::shared_ptr<Sections::DailyDrawRulesSectionController> rules;
    const std::shared_ptr<Sections::DailyDrawPrizesSectionController> prizes;
    const std::shared_ptr<Sections::DailyDrawHelpSectionController> help;
};

class DailyDrawPanel final : public Panel<DailyDrawPanelController> {
private:
    void Build() override;
    void BindContents() override;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
