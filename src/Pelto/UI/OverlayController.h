#pragma once

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

namespace Alerts {
class NoConnectionController;
}
namespace Arcade {
class ArcadeController;
}
namespace Widgets {
class WorkIndicatorController;
}

/// Gathers the controllers of the SDK's layers above the game, and leads the back key through them.
class OverlayController final {
public:
    OverlayController(PeltoCore& core, PeltoServices& services, Arcade::ArcadeController& arcade,
        Alerts::NoConnectionController& noConnection, Widgets::WorkIndicatorController& workIndicator)
        : _core(core),
          _services(services),
          _arcade(arcade),
          _noConnection(noConnection),
          _workIndicator(workIndicator) {}

    [[nodiscard]] PeltoCore& Core() const { return _core; }
    [[nodiscard]] PeltoServices& Services() const { return _services; }
    [[nodiscard]] Arcade::ArcadeController& ArcadeController() const { return _arcade; }
    [[nodiscard]] Alerts::NoConnectionController& NoConnectionController() const { return _noConnection; }
    [[nodiscard]] Widgets::WorkIndicatorController& WorkIndicatorController() const { return _workIndicator; }

    void Update(float deltaTime);

    /// Returns whether a layer consumed the press.
    bool RequestNavigateBack();

private:
    PeltoCore& _core;
    PeltoServices& _services;
    Arcade::ArcadeController& _arcade;
    Alerts::NoConnectionController& _noConnection;
    Widgets::WorkIndicatorController& _workIndicator;
};

} // namespace Orvak::Pelto::UI
