#pragma once

#include "Pelto/League/LeagueDisplay.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLadderCells.h"
#include "Pelto/UI/Arcade/Components/PageIndicatorDisplay.h"
#include "Pelto/UI/Particles/ParticleEngine.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

namespace Orvak::Pelto {
struct PeltoConfig;
namespace Avatar {
class AvatarService;
}
namespace UI::Arcade {
class ArcadeFactoryStack;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

/// Opens the tutorial with a burst of the leagues' crests.
class UnlockedLeagueStartPageController final : public LeaguePageControllerBase {
public:
    static constexpr std::size_t MaxCrests = 6;

    UnlockedLeagueStartPageController(
        UI::WizardQueue& queue, const League::LeagueService& service, const Avatar::AvatarService& avatars)
        : LeaguePageControllerBase(queue, 0), _service(service), _avatarService(avatars) {}

    [[nodiscard]] bool IsPagable() const override { return false; }
    void PageAboutToShow() override { _animation.Forward(); }

    [[nodiscard]] AnimationController& Animation() { return _animation; }
    [[nodiscard]] ParticleEngineController& Particles() { return _particles; }
    [[nodiscard]] IReadableData<std::vector<ParticleSpriteMap>> ParticleSprites() const;
    [[nodiscard]] IReadableData<std::string> Description() const;
    void ButtonTapped() { MoveToNext(); }

private:
    AnimationController _animation{0, 0.9f, 0.4f};
    ParticleEngineController _particles{_animation};
    const League::LeagueService& _service;
    const Avatar::AvatarService& _avatarService;
};

/// One of the three pages that explain the league, in the colour of the league where a player starts.
class LeagueLessonPageController : public LeaguePageControllerBase {
public:
    [[nodiscard]] bool IsPagable() const final { return true; }
    void PageAboutToShow() final;

    [[nodiscard]] const Arcade::PageIndicatorDisplayController& PageIndicator() const { return _pageIndicator; }
    [[nodiscard]] IReadableData<Color> PageBackgroundColor() const;
    [[nodiscard]] IReadableData<Engine::Sprite> SheetIcon() const;

protected:
    LeagueLessonPageController(UI::WizardQueue& queue, League::LeagueService& service)
        : LeaguePageControllerBase(queue, 0), _service(service) {}

    League::LeagueService& _service;

private:
    Arcade::PageIndicatorDisplayController _pageIndicator;
};

class LeagueTablePageController final : public LeagueLessonPageController {
public:
    LeagueTablePageController(UI::WizardQueue& queue, League::LeagueService& service,
        const Avatar::AvatarService& avatars, const PeltoConfig& config)
        : LeagueLessonPageController(queue, service), _avatarService(avatars), _config(config) {}

    [[nodiscard]] Engine::Sprite GameIcon() const;
    [[nodiscard]] const std::string& GameName() const;
    [[nodiscard]] IReadableData<Arcade::LeagueTable> LeaguesList() const;
    [[nodiscard]] IReadableData<std::string> TableDescription() const;
    void CloseTutorial() const;

private:
    const Avatar::AvatarService& _avatarService;
    const PeltoConfig& _config;
};

class LeagueAttemptsPageController final : public LeagueLessonPageController {
public:
    LeagueAttemptsPageController(UI::WizardQueue& queue, League::LeagueService& service)
        : LeagueLessonPageController(queue, service) {}
};

/// The last page, and the only place where a player joins the leagues.
class LeaguePointsPageController final : public LeagueLessonPageController {
public:
    LeaguePointsPageController(
        UI::WizardQueue& queue, League::LeagueService& service, Arcade::ArcadeFactoryStack& stack)
        : LeagueLessonPageController(queue, service), _stack(stack) {}

    [[nodiscard]] IReadableData<std::string> ActionButtonTitle() const;
    void PerformTutorialAction();
    void JoinLeague();

private:
    void Welcome(const League::LeagueConfig& league);

    Arcade::ArcadeFactoryStack& _stack;
};

} // namespace Orvak::Pelto::UI
