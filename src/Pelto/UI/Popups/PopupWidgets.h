#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Reactive/Reactive.h"

namespace Orvak::Engine {
class Object;
}

namespace Orvak::Pelto::UI::Popups {

/// What a custom alert shows above its buttons.
class PopupWidgetControllerBase {
public:
    virtual ~PopupWidgetControllerBase() = default;
};

class NoCubesPopupWidgetController final : public PopupWidgetControllerBase {
public:
    explicit NoCubesPopupWidgetController(std::string labelText) : _labelText(std::move(labelText)) {}

    [[nodiscard]] IObservable<std::string> LabelText() const { return Observable::Just(_labelText); }

private:
    std::string _labelText;
};

class ImagePopupWidgetController final : public PopupWidgetControllerBase {
public:
    explicit ImagePopupWidgetController(Engine::Sprite sprite) : _sprite(std::move(sprite)) {}

    [[nodiscard]] IObservable<Engine::Sprite> Image() const { return Observable::Just(_sprite); }

private:
    Engine::Sprite _sprite;
};

namespace PopupWidgetFactory {
/// A missing or unknown controller is logged and shows nothing.
void CreatePopupWidget(const std::shared_ptr<PopupWidgetControllerBase>& controller, Engine::Object& parent);
} // namespace PopupWidgetFactory

} // namespace Orvak::Pelto::UI::Popups
