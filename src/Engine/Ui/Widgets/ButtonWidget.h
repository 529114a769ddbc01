#pragma once

#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// Makes its element tappable. It dips while pressed and dims while it is not interactable.
class ButtonWidget final : public Control {
public:
    /// Without feedback it suits a backdrop, or a button that animates itself.
    void SetShowsFeedback(bool shows);

    /// Recolours the shape or image on the same object.
    void SetColor(Color color);

    Event<> Tapped;
    Event<bool> PressChanged;

    void OnPress(Vec2 point) override;
    void OnRelease(bool tapped) override;

private:
    void Update() override;
    void OnDisabled() override;
    void OnInteractableChanged(bool interactable) override;

    bool _showsFeedback = true;
    bool _pressed = false;
    float _depth = 0;
};

} // namespace Orvak::Ui
