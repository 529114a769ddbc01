#pragma once

// The vocabulary in which views are written:
//
//     Ui::Build(*this, Ui::Row{.padding = 16, .gap = 8, .children = {
//         Ui::Image{.ref = &_icon}.Size(24),
//         Ui::Label{.ref = &_title, .style = Theme::Body}.Grow(),
//     }}.Background(Theme::CardLook).OnTap([this] { Open(); }));
//
// Sizes come from the content unless a modifier of Node.h says otherwise. An inactive child takes no room.

#include "Engine/Ui/Node.h"
#include "Engine/Ui/Widgets/ButtonWidget.h"
#include "Engine/Ui/Widgets/ImageWidget.h"
#include "Engine/Ui/Widgets/InputWidget.h"
#include "Engine/Ui/Widgets/LabelWidget.h"
#include "Engine/Ui/Widgets/ScrollWidget.h"
#include "Engine/Ui/Widgets/ShapeWidget.h"
#include "Engine/Ui/Widgets/SliderWidget.h"

namespace Orvak::Ui {

using Engine::TextAlign;

using ObjectRef = Engine::Handle<Engine::Object>;
using ElementRef = Engine::Handle<Element>;
using LabelRef = Engine::Handle<LabelWidget>;
using ImageRef = Engine::Handle<ImageWidget>;
using ShapeRef = Engine::Handle<ShapeWidget>;
using ButtonRef = Engine::Handle<ButtonWidget>;
using InputRef = Engine::Handle<InputWidget>;
using SliderRef = Engine::Handle<SliderWidget>;
using ScrollRef = Engine::Handle<ScrollWidget>;

/// Children over one another, the last on top.
struct Box : Modifiers<Box> {
    Insets padding;
    Align align = Align::Stretch;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Row : Modifiers<Row> {
    Insets padding;
    float gap = 0;
    Align align = Align::Center;
    Justify justify = Justify::Start;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Column : Modifiers<Column> {
    Insets padding;
    float gap = 0;
    Align align = Align::Stretch;
    Justify justify = Justify::Start;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Grid : Modifiers<Grid> {
    int columns = 2;
    Insets padding;
    float gap = 0;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

/// A column, or a row if `horizontal`, that scrolls.
struct Scroll : Modifiers<Scroll> {
    ScrollRef* ref = nullptr;
    bool horizontal = false;
    Insets padding;
    float gap = 0;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Label : Modifiers<Label> {
    LabelRef* ref = nullptr;
    std::string text;
    Engine::TextStyle style;
    TextAlign align = TextAlign::Left;
    int maxLines = 0;   ///< Ends in an ellipsis after that many; 0 for no limit.
    bool fit = false;   ///< Gets smaller where it would wrap.
    bool markup = true; ///< Switch it off for what players wrote.

    [[nodiscard]] Node ToNode() const;
};

/// A sprite, or the path of a packaged one.
struct SpriteArgument {
    Engine::Sprite sprite;

    SpriteArgument() = default;
    SpriteArgument(Engine::Sprite loaded) : sprite(std::move(loaded)) {}
    SpriteArgument(std::string_view path) : sprite(Engine::Sprite::Load(path)) {}
    SpriteArgument(const std::string& path) : SpriteArgument(std::string_view(path)) {}
    SpriteArgument(const char* path) : SpriteArgument(std::string_view(path)) {}
};

/// Given only a width or a height, it keeps the sprite's proportions. Children lie over it as in a `Box`.
struct Image : Modifiers<Image> {
    ImageRef* ref = nullptr;
    SpriteArgument sprite;
    Color tint = Colors::White;
    Fit fit = Fit::Contain;
    float borderScale = 1;
    Engine::Corners radius;
    std::optional<Engine::FillMethod> fill;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Shape : Modifiers<Shape> {
    ShapeRef* ref = nullptr;
    Engine::ShapeStyle style;

    [[nodiscard]] Node ToNode() const;
};

/// A tappable shape with its children in a centred row. `OnTap` makes a button of anything else.
struct Button : Modifiers<Button> {
    ButtonRef* ref = nullptr;
    std::function<void()> onTap;
    Engine::ShapeStyle style;
    Insets padding;
    float gap = 0;
    Nodes children;

    [[nodiscard]] Node ToNode() const;
};

struct Input : Modifiers<Input> {
    InputRef* ref = nullptr;
    std::string placeholder;
    Engine::TextStyle style;
    std::size_t maxLength = 4096;
    std::function<void(std::string)> onChanged;
    std::function<void(std::string)> onSubmitted;

    [[nodiscard]] Node ToNode() const;
};

struct Slider : Modifiers<Slider> {
    SliderRef* ref = nullptr;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderLook look;
    std::function<void(float)> onChanged;

    [[nodiscard]] Node ToNode() const;
};

/// Takes the room that is left in a row or column.
Node Spacer();

/// A fixed distance in a row or column.
Node Space(float size);

} // namespace Orvak::Ui
