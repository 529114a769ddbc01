#pragma once

#include "Base/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

/// Makes its element a button that squashes under the finger, bounces back, and acts a moment after the tap. Further
/// taps are ignored for half a second.
class AnimatedButton final : public Engine::Component {
public:
    static constexpr float ClickDelay = 0.1f;
    static constexpr float BlockSeconds = 0.5f;

    explicit AnimatedButton(std::function<void()> action = {}) { onClick.Add(std::move(action)); }

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void Press();

    Event<> onClick;

private:
    void OnCreated() override;
    void OnDisabled() override { _blockInput = false; }
    void OnPointerClick();

    bool _interactable = true;
    bool _blockInput = false;
};

/// Shows one of two sprites in the image of its object.
class SpriteSwapper final : public Engine::Component {
public:
    SpriteSwapper(Engine::Sprite enabledSprite, Engine::Sprite disabledSprite)
        : _enabledSprite(std::move(enabledSprite)), _disabledSprite(std::move(disabledSprite)) {}

    void Show(bool enabled);
    void SwapSprite();

private:
    Engine::Sprite _enabledSprite;
    Engine::Sprite _disabledSprite;
};

} // namespace Orvak::Tessarin
