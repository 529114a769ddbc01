#pragma once

#include "Pelto/UI/Arcade/Sections/League/HomeLeagueCards.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

class HomeLeagueSectionController final {
public:
    explicit HomeLeagueSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] const auto& StaticCard() const { return _staticCard; }
    [[nodiscard]] const auto& ActiveCard() const { return _activeCard; }
    /// The home panel shows the section only while this holds.
    [[nodiscard]] IReadableData<bool> HasLeagues() const;
    [[nodiscard]] IReadableData<bool> HasActiveLeague() const;

private:
    League::LeagueService& _service;
    std::shared_ptr<HomeLeagueCardStaticController> _staticCard;
    std::shared_ptr<HomeLeagueCardActiveController> _activeCard;
};

/// A title, and whichever of the two league cards applies.
class HomeLeagueSection final : public View {
public:
    void Setup(const std::shared_ptr<HomeLeagueSectionController>& controller);

private:
    void Build() override;

    Engine::Handle<HomeLeagueCardStatic> _staticLeagueCard;
    Engine::Handle<HomeLeagueCardActive> _activeLeagueCard;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
