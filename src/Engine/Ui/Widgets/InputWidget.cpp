/*
 * A single-line text field that edits UTF-8 text at a caret kept as a byte offset. Keys arrive
 * through OnKey and change the text in Edit, which drops the cached line, moves the caret and
 * raises Changed. Draw scrolls the line sideways to keep the caret in view, and OnPress uses that
 * same scroll to find the touched character.
 */
#include "Engine/Ui/Widgets/InputWidget.h"

#include "Base/Text.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/WindowEvent.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/TouchRouter.h"

namespace Orvak::Ui {
namespace {

constexpr float PlaceholderOpacity = 0.4f;
constexpr float CaretWidth = 1.5f;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. In C3 A9 the second byte gives
// A9 & C0 = 80, so the caret must not stop before it.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

InputWidget::InputWidget(const Engine::TextStyle& style, std::string placeholder, std::size_t maxLength)
    : _style(style), _placeholder(std::move(placeholder)), _maxLength(maxLength) {}

// Does not raise Changed, so a handler of Changed may call it to rewrite the text.
void InputWidget::SetText(std::string text) {
    if (text == _text) return;
    // A field that rewrites what the player types, as into lower case, keeps the caret as far from the end as it was;
    // a text put into an empty field leaves it at the end.
    const std::size_t fromEnd = _focused ? _text.size() - std::min(_caret, _text.size()) : 0;
    _text = std::move(text);
    _line.reset();
    // Where the new text is shorter than the kept distance, the caret lands at 0. The loop then
    // backs out of the middle of a character.
    std::size_t caret = _text.size() - std::min(fromEnd, _text.size());
    while (caret > 0 && caret < _text.size() && ContinuesCharacter(_text[caret])) --caret;
    MoveCaret(caret);
}

void InputWidget::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    _line.reset();
}

void InputWidget::SetColor(Color color) {
    _style.color = color;
    _line.reset();
}

// Laid out on demand and kept until a reset, so whatever changes the text, the placeholder or the
// style must reset `_line`. That also ends the life of the returned reference.
const Engine::TextLayout& InputWidget::Line() {
    if (!_line) _line.emplace(VisibleText(), _style, Engine::TextOptions{.markup = false});
    return *_line;
}

// Takes all the width on offer, and the height of an empty line, so typing does not resize the
// field.
Vec2 InputWidget::MeasureContent(float availableWidth) {
    return {availableWidth, Engine::TextLayout("", _style).Size().y};
}

void InputWidget::Draw(Engine::Painter& painter) {
    const Rect area = Element().ContentRect();
    const float caretX = _text.empty() ? 0 : Line().CaretX(_caret);
    // Scrolls no further than needed. In an area 100 wide, a caret at 130 moves the scroll from 0
    // to 31.5; back at 20, it lowers it to 20.
    _scroll = _focused ? std::min(std::max(_scroll, caretX + CaretWidth - area.width), caretX) : 0;
    const Vec2 topLeft{area.x - _scroll, area.Center().y + Line().Size().y / 2};

    painter.PushClip({area.x, Element().LocalRect().y, area.width, Element().Size().y});
    painter.DrawText(Line(), topLeft, Colors::White.WithAlpha(_text.empty() ? PlaceholderOpacity : 1));
    // Shown for the first half of each second since the caret last moved, so it stays visible
    // while the player types.
    if (_focused && std::fmod(Engine::Time::UnscaledSinceStart() - _caretMovedAt, 1.0) < 0.5)
        painter.DrawShape(
            {topLeft.x + caretX, topLeft.y - Line().Size().y, CaretWidth, Line().Size().y}, {.color = _style.color});
    painter.PopClip();
}

void InputWidget::OnPress(Vec2 point) {
    const float x = Owner().LocalToWorld().Inverse().Point(point).x - Element().ContentRect().x + _scroll;
    MoveCaret(_text.empty() ? 0 : Line().OffsetAt(x));
}

void InputWidget::OnFocus(bool focused) {
    _focused = focused;
    // The router gives focus before it calls OnPress, so a touch then moves the caret from the end
    // to the touched place.
    MoveCaret(_text.size());
    FocusChanged(focused);
}

void InputWidget::OnKey(const Engine::WindowEvent& event) {
    using Kind = Engine::WindowEvent::Kind;
    switch (event.kind) {
    case Kind::Text: return Insert(event.text);
    case Kind::Backspace: return Edit(Previous(), _caret, {});
    case Kind::Delete: return Edit(_caret, Next(), {});
    case Kind::Left: return MoveCaret(Previous());
    case Kind::Right: return MoveCaret(Next());
    case Kind::Home: return MoveCaret(0);
    case Kind::End: return MoveCaret(_text.size());
    // Focus is dropped first, so a handler of Submitted can give it to another field and have it
    // stay there.
    case Kind::Enter: TouchRouter::Current().SetFocus(nullptr); return Submitted(_text);
    default: return;
    }
}

void InputWidget::Insert(std::string_view typed) {
    std::u32string characters = Text::Decode(typed);
    // Drops line breaks, tabs and other control characters, which a single line cannot hold.
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    // The limit counts UTF-16 units, not bytes, so a character outside the basic plane takes two.
    // The inner minimum keeps the subtraction from wrapping when the text is already over the
    // limit.
    const std::size_t room = _maxLength - std::min(_maxLength, Text::Utf16Length(_text));
    Edit(_caret, _caret, Text::Utf16Truncate(Text::Encode(characters), room));
}

void InputWidget::Edit(std::size_t from, std::size_t to, std::string_view replacement) {
    // Backspace at the start and Delete at the end arrive here as empty ranges and raise no
    // Changed.
    if (from == to && replacement.empty()) return;
    _text.replace(from, to - from, replacement);
    _line.reset();
    MoveCaret(from + replacement.size());
    // Raised last, when text and caret agree again, because a handler may call SetText.
    Changed(_text);
}

void InputWidget::MoveCaret(std::size_t offset) {
    _caret = std::min(offset, _text.size());
    _caretMovedAt = Engine::Time::UnscaledSinceStart();
}

// Steps back over one whole character: with a one-byte and a two-byte character before it, a caret
// at 3 goes to 1. At 0 it stays.
std::size_t InputWidget::Previous() const {
    std::size_t offset = _caret;
    while (offset > 0) {
        --offset;
        if (!ContinuesCharacter(_text[offset])) break;
    }
    return offset;
}

std::size_t InputWidget::Next() const {
    std::size_t offset = _caret;
    while (offset < _text.size()) {
        ++offset;
        if (offset == _text.size() || !ContinuesCharacter(_text[offset])) break;
    }
    return offset;
}

} // namespace Orvak::Ui
