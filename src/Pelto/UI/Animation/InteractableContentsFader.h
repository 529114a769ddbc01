#pragma once

#include "Pelto/UI/Animation/Faders.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

/// Fades its element, and lets touches pass through it while it is not interactable.
class InteractableContentsFader final : public View {
public:
    void Setup(const InteractableContentsFaderController& controller);
};

} // namespace Orvak::Pelto::UI
