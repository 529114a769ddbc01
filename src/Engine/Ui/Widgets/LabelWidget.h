/*
 * Declares a text label that keeps its wrapped layout between measuring and drawing. The setters
 * compare or patch state so that the cache is rebuilt only when needed.
 */
#pragma once

#include "Engine/Graphics/TextLayout.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// Text, wrapped to its element's width and centred in its height.
class LabelWidget final : public Graphic {
public:
    struct Options {
        Engine::TextAlign align = Engine::TextAlign::Left;
        int maxLines = 0;
        bool fit = false; ///< Gets smaller where it would wrap.
        // Applies to the layout and to VisibleText, which strips the markup.
        bool markup = true;
    };

    LabelWidget(std::string text, const Engine::TextStyle& style, const Options& options);

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);

    [[nodiscard]] const Engine::TextStyle& Style() const { return _style; }
    void SetStyle(const Engine::TextStyle& style);
    void SetAlign(Engine::TextAlign align);

    [[nodiscard]] Orvak::Color Color() const override { return _style.color; }
    void SetColor(Orvak::Color color) override;

    Vec2 MeasureContent(float availableWidth) override;
    [[nodiscard]] std::string VisibleText() const override;
    void Draw(Engine::Painter& painter) override;

private:
    void Invalidate();
    const Engine::TextLayout& LayoutFor(float width);
    [[nodiscard]] float FitScale(float width) const;

    std::string _text;
    Engine::TextStyle _style;
    Options _options;
    // Empty until first measured or drawn, and again after Invalidate.
    std::optional<Engine::TextLayout> _layout;
    // The limit that the layout was wrapped to, slack included, not the width it came out at;
    // meaningful only while a layout exists.
    float _layoutWidth = 0;
};

} // namespace Orvak::Ui
