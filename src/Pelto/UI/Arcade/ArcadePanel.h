#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class ArcadeController;

/// The overlay's layer that holds the panels' views.
class ArcadePanel final : public View, public IPanelsFactory {
public:
    void Setup(ArcadeController& controller);
    void OpenPanel(const std::shared_ptr<PanelControllerBase>& panel) override;

private:
    void OnDestroyed() override;

    ArcadeFactoryStack* _stack = nullptr;
};

} // namespace Orvak::Pelto::UI::Arcade
