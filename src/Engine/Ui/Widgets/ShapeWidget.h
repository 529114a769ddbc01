#pragma once

#include "Engine/Graphics/ShapeStyle.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// A rounded rectangle over its element.
class ShapeWidget final : public Graphic {
public:
    explicit ShapeWidget(const Engine::ShapeStyle& style) : _style(style) {}

    [[nodiscard]] const Engine::ShapeStyle& Style() const { return _style; }
    void SetStyle(const Engine::ShapeStyle& style) { _style = style; }

    [[nodiscard]] Orvak::Color Color() const override { return _style.color; }
    void SetColor(Orvak::Color color) override { _style.color = color; }

    /// The fraction of the width that it covers, from the left: a progress bar.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(Engine::Painter& painter) override;
    [[nodiscard]] bool IsOpaque() const override;

private:
    Engine::ShapeStyle _style;
    float _fillAmount = 1;
};

} // namespace Orvak::Ui
