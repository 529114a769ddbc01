/*
 * Pairs a controller that reads the league service with the card that shows its values. The view
 * doesn't keep the controller: Setup takes it by reference, connects its data to the refs below
 * and leaves it with the caller. The league's name, colour and sprites come through the display
 * object, the player's own figures straight from the service.
 */
#pragma once

#include "Pelto/League/LeagueDisplay.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueGrid.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The player's league and standing today.
class LeagueDataSectionController {
public:
    // The display is made once, here, and kept as a member. The reference that Display returns is
    // valid only while this controller lives.
    explicit LeagueDataSectionController(const League::LeagueService& service)
        : _service(service), _display(League::LeagueDisplay::Current(service)) {}

    [[nodiscard]] const League::LeagueDisplay& Display() const { return _display; }
    [[nodiscard]] IReadableData<std::string> LeagueNumber() const;
    [[nodiscard]] IReadableData<std::string> LeagueMultiplier() const;
    [[nodiscard]] IReadableData<std::string> LeagueScore() const;
    [[nodiscard]] IReadableData<std::string> LeaguePosition() const;
    [[nodiscard]] IReadableData<League::LeagueAction> LeagueAction() const;
    [[nodiscard]] IReadableData<League::AttemptGrid> PlayerLeagueGrid() const;
    [[nodiscard]] IReadableData<std::string> PlayerAttemptDescription() const;

private:
    // A const reference: the controller only reads from the service, which must outlive it.
    const League::LeagueService& _service;
    League::LeagueDisplay _display;
};

/// A card in the league's colour. It heads the league panel, and is the home panel's card of a running league.
class LeagueDataSection final : public View {
public:
    void Setup(const LeagueDataSectionController& controller,
        League::LeagueIconType illustration = League::LeagueIconType::IllustrationFlipped);

private:
    void Build() override;
    Ui::Node BuildHeading();
    Ui::Node BuildStanding();

    // Painted by a callback that Setup adds, so the layout must have filled this ref before a
    // colour arrives.
    Ui::ShapeRef _background;
    Ui::ImageRef _illustration;
    Ui::ImageRef _icon;
    Ui::LabelRef _numberLabel;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _scoreLabel;
    Ui::ImageRef _positionIcon;
    Ui::LabelRef _positionLabel;
    Engine::Handle<LeagueGrid> _grid;
    Ui::LabelRef _attemptDescriptionLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
