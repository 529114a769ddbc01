#pragma once

#include "Engine/Graphics/ShapeStyle.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

enum class Fit {
    Contain, ///< Whole and in proportion. The only fit with a size of its own: a unit for each sprite pixel.
    Cover,   ///< In proportion, cropped to fill the element.
    Stretch,
    Sliced,
};

/// A tinted sprite. A null sprite draws nothing.
class ImageWidget final : public Graphic {
public:
    struct Options {
        Fit fit = Fit::Contain;
        float borderScale = 1; ///< Units for each sprite pixel of a sliced border.
        Engine::Corners radius;
        std::optional<Engine::FillMethod> fill;
    };

    ImageWidget(Engine::Sprite sprite, Orvak::Color tint, const Options& options)
        : _sprite(std::move(sprite)), _tint(tint), _options(options) {}

    [[nodiscard]] const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite);

    [[nodiscard]] Orvak::Color Color() const override { return _tint; }
    void SetColor(Orvak::Color color) override { _tint = color; }

    /// The fraction that is shown, from the left unless the options say otherwise.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    Vec2 MeasureContent(float availableWidth) override;
    void Draw(Engine::Painter& painter) override;

private:
    void DrawInto(Engine::Painter& painter, const Rect& rect) const;

    Engine::Sprite _sprite;
    Orvak::Color _tint;
    Options _options;
    float _fillAmount = 1;
};

} // namespace Orvak::Ui
