#pragma once

#include "Engine/Graphics/TextLayout.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// One line of editable text, which scrolls to keep the caret in sight.
class InputWidget final : public Control {
public:
    /// `maxLength` counts UTF-16 units and limits only what the player enters.
    InputWidget(const Engine::TextStyle& style, std::string placeholder, std::size_t maxLength);

    [[nodiscard]] const std::string& Text() const { return _text; }
    /// Raises no event.
    void SetText(std::string text);
    void SetPlaceholder(std::string placeholder);
    void SetColor(Color color);

    Event<std::string> Changed;
    /// The player pressed Enter.
    Event<std::string> Submitted;
    Event<bool> FocusChanged;

    Vec2 MeasureContent(float availableWidth) override;
    [[nodiscard]] std::string VisibleText() const override { return _text.empty() ? _placeholder : _text; }
    void Draw(Engine::Painter& painter) override;
    void OnPress(Vec2 point) override;
    void OnFocus(bool focused) override;
    void OnKey(const Engine::WindowEvent& event) override;

private:
    void Insert(std::string_view typed);
    void Edit(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t offset);
    [[nodiscard]] std::size_t Previous() const;
    [[nodiscard]] std::size_t Next() const;
    const Engine::TextLayout& Line();

    Engine::TextStyle _style;
    std::string _text;
    std::string _placeholder;
    std::size_t _maxLength;
    std::optional<Engine::TextLayout> _line;
    std::size_t _caret = 0;
    double _caretMovedAt = 0;
    float _scroll = 0;
    bool _focused = false;
};

} // namespace Orvak::Ui
