/*
 * Declares the two league cards and their controllers, between which HomeLeagueSection switches.
 * The active controller extends the one for league data, while the static one builds its texts
 * from the league service.
 */
#pragma once

#include "Pelto/UI/Arcade/Sections/League/LeagueDataSection.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The home panel's card while the player's league of today runs.
class HomeLeagueCardActiveController final : public LeagueDataSectionController {
public:
    // The service is only passed on to the base class; this class needs just the stack for its
    // tap.
    HomeLeagueCardActiveController(ArcadeFactoryStack& stack, const League::LeagueService& service)
        : LeagueDataSectionController(service), _stack(stack) {}

    void PerformAction() const;

private:
    ArcadeFactoryStack& _stack;
};

class HomeLeagueCardActive final : public ControllerView<HomeLeagueCardActiveController> {
public:
    void Setup(std::shared_ptr<HomeLeagueCardActiveController> controller);
    // Switches the view's owner object, and with it the whole card. HomeLeagueSection gives the
    // two cards opposite values.
    void SetContentActive(bool active) { Owner().SetActive(active); }

private:
    void Build() override;

    // Filled through Ui::Embed() in Build(), so it must be built before Setup() uses it.
    Engine::Handle<LeagueDataSection> _card;
};

/// The home panel's card that invites the player to join, or to see the last day's results.
class HomeLeagueCardStaticController final {
public:
    HomeLeagueCardStaticController(ArcadeFactoryStack& stack, League::LeagueService& service)
        : _stack(stack), _service(service) {}

    [[nodiscard]] League::LeagueDisplay Display() const { return League::LeagueDisplay::Current(_service); }
    [[nodiscard]] IReadableData<std::string> Title() const;
    [[nodiscard]] IReadableData<std::string> ButtonTitle() const;
    [[nodiscard]] IReadableData<std::string> StateText() const;
    void PerformAction() const;

private:
    // The newcomer's key comes first, the member's second; swapping them compiles but shows each
    // player the other's text.
    [[nodiscard]] IReadableData<std::string> TextByMembership(const char* newcomerKey, const char* memberKey) const;

    ArcadeFactoryStack& _stack;
    // Not const, unlike the active card's service, because PerformAction() starts wizards on it.
    League::LeagueService& _service;
};

class HomeLeagueCardStatic final : public ControllerView<HomeLeagueCardStaticController> {
public:
    void Setup(std::shared_ptr<HomeLeagueCardStaticController> controller);
    void SetContentActive(bool active) { Owner().SetActive(active); }

private:
    void Build() override;

    Ui::ShapeRef _background;
    Ui::ImageRef _leftIllustration;
    Ui::ImageRef _rightIllustration;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _buttonTitleLabel;
    Ui::LabelRef _stateLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
