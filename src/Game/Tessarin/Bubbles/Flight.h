#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Bubbles/Trajectory.h"

namespace Orvak::Tessarin {

/// Moves a shot bubble while it is enabled. The bubble moves in fixed steps, so that a shot lands the same at every
/// frame rate; its picture follows the frames, so that it looks smooth.
class Flight final : public Engine::Component {
public:
    explicit Flight(Engine::Object& picture) : _picture(picture) {}

    void Follow(const Trajectory& path);
    [[nodiscard]] const Trajectory& Path() const { return _path; }
    /// Ends the flight after that many fixed steps, where its landing was worked out.
    void LandAfter(int steps) { _stepsLeft = steps; }

private:
    void FixedUpdate() override;
    void Update() override;
    void OnDisabled() override;

    Engine::Object& _picture;
    Trajectory _path;
    /// How far the frames are ahead of the fixed steps, in seconds.
    float _lead = 0;
    int _stepsLeft = 0;
};

} // namespace Orvak::Tessarin
