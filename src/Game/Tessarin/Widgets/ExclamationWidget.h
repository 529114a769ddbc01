#pragma once

#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

/// An exclamation mark that swells and bounces back to its size, again and again.
class ExclamationWidget final : public Engine::Component {
private:
    void OnCreated() override;
    void Update() override;
};

} // namespace Orvak::Tessarin
