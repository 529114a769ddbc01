#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Ui {
class Canvas;
}

namespace Orvak::Pelto::UI {

/// Scales its canvas to logical pixels, so that a control has about the same physical size on every device.
class LogicalPixelsCanvasScaler final : public Engine::Component {
public:
    static constexpr float TargetDPI = 160;
    static constexpr float FallbackScreenDPI = 160;

    /// Moves in steps of 0.5.
    static float CalculateCanvasScaleFactor();

    /// A new top-level canvas with this scaler.
    static Ui::Canvas& CreateCanvas(std::string name, int sortOrder);

private:
    void OnEnabled() override { Update(); }
    void Update() override;
    void OnDisabled() override;
};

/// Scales its canvas so that the game's design size fits the room that the top bar leaves.
class DesignCanvasScaler final : public Engine::Component {
public:
    explicit DesignCanvasScaler(float designWidth = 360, float designHeight = 640)
        : _design{designWidth, designHeight} {}

    /// A new top-level canvas with this scaler.
    static Ui::Canvas& CreateCanvas(std::string name, int sortOrder);

private:
    void OnEnabled() override { Update(); }
    void Update() override;
    void OnDisabled() override;

    Vec2 _design;
};

/// Sizes and moves its camera so that the design is centred in the room that the top bar leaves.
class DesignCameraScaler final : public Engine::Component {
public:
    explicit DesignCameraScaler(float designWidth = 360, float designHeight = 640)
        : _design{designWidth, designHeight} {}

private:
    void OnCreated() override { Update(); }
    void Update() override;

    Vec2 _design;
    Rect _lastSafeArea;
};

} // namespace Orvak::Pelto::UI
