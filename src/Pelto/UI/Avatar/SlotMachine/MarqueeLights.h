#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Pelto::Avatar {

/// A chain of bulbs along the edge of its element, with light running round it.
class MarqueeLights final : public Ui::Widget {
public:
    enum class Mood { Idle, Spinning, Won };

    explicit MarqueeLights(float cornerRadius) : _cornerRadius(cornerRadius) {}

    /// `Won` calms down to `Idle` by itself.
    void SetMood(Mood mood);
    void Draw(Engine::Painter& painter) override;

private:
    void Update() override;
    [[nodiscard]] float Brightness(int bulb) const;

    float _cornerRadius;
    Engine::Sprite _glow = Engine::Sprite::Load("Images/Avatar/SlotMachine/glow");
    Mood _mood = Mood::Idle;
    float _secondsInMood = 0;
    float _phase = 0; ///< How many bulbs the light has run along.
};

} // namespace Orvak::Pelto::Avatar
