#pragma once

#include "Engine/Scene/Object.h"

namespace Orvak::Pelto::UI {

/// Fits its element, a child of a full-screen one, into the height that the SDK's top bar leaves to the game.
class PeltoPadding final : public Engine::Component {
private:
    void OnCreated() override { Update(); }
    void Update() override;
};

/// Fits elements, children of full-screen ones, into the height of the device's safe area.
class CanvasSafeArea final : public Engine::Component {
public:
    /// Without a list it fits its own element.
    explicit CanvasSafeArea(std::vector<Engine::Handle<Engine::Object>> safeAreas = {})
        : _safeAreas(std::move(safeAreas)) {}

private:
    void OnCreated() override;
    void Update() override;

    std::vector<Engine::Handle<Engine::Object>> _safeAreas;
};

} // namespace Orvak::Pelto::UI
