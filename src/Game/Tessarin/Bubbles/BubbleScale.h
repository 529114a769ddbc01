#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

/// Makes its object pulse.
class BubbleScale final : public Engine::Component {
public:
    void EnableScaling(bool enable) { SetEnabled(enable); }

private:
    void Update() override;
    void OnDisabled() override;
};

} // namespace Orvak::Tessarin
