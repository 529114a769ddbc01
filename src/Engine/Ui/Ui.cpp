/*
 * Converts the words of the vocabulary into nodes. A recipe holds copies of the fields it needs,
 * as the word may be a temporary that is gone when the recipe runs, and no object is touched until
 * then. Containers add their layout or widget first; Populate then appends the children, whose own
 * recipes run in turn.
 */
#include "Engine/Ui/Ui.h"

#include "Engine/Ui/Layout.h"

namespace Orvak::Ui {
namespace {

using Engine::Object;

void Populate(Object& object, const Insets& padding, const Nodes& children) {
    object.Element()->Place().padding = padding;
    for (const Node& child : children)
        if (child) Append(object, child);
}

template <class T, class... Args>
T& AddWidget(Object& object, Engine::Handle<T>* ref, Args&&... args) {
    T& widget = object.Add<T>(std::forward<Args>(args)...);
    // Filled in when the recipe runs, so the handle must still exist then. Applying one node twice
    // leaves it on the later widget.
    if (ref) *ref = &widget;
    return widget;
}

} // namespace

Node Box::ToNode() const {
    return Node([*this](Object& object) {
        // A stretching box gets no layout component; the other alignments are handed to a
        // StackLayout.
        if (align != Align::Stretch) object.Add<StackLayout>(align);
        Populate(object, padding, children);
    });
}

Node Row::ToNode() const {
    return Node([*this](Object& object) {
        object.Add<RowLayout>(gap, align, justify);
        Populate(object, padding, children);
    });
}

Node Column::ToNode() const {
    return Node([*this](Object& object) {
        object.Add<ColumnLayout>(gap, align, justify);
        Populate(object, padding, children);
    });
}

Node Grid::ToNode() const {
    return Node([*this](Object& object) {
        object.Add<GridLayout>(columns, gap);
        Populate(object, padding, children);
    });
}

Node Scroll::ToNode() const {
    // Padding and gap go to the inner row or column, so they are part of the content that scrolls.
    const Node content = horizontal ? Row{.padding = padding, .gap = gap, .children = children}.ToNode()
                                    : Column{.padding = padding, .gap = gap, .children = children}.ToNode();
    return Node([content, ref = ref, horizontal = horizontal](
                    Object& object) { content.ApplyTo(AddWidget(object, ref, horizontal).Content()); });
}

Node Label::ToNode() const {
    return Node([*this](Object& object) {
        AddWidget(object, ref, text, style, LabelWidget::Options{align, maxLines, fit, markup});
    });
}

Node Image::ToNode() const {
    return Node([*this](Object& object) {
        AddWidget(object, ref, sprite.sprite, tint, ImageWidget::Options{fit, borderScale, radius, fill});
        Populate(object, {}, children);
    });
}

Node Shape::ToNode() const {
    return Node([*this](Object& object) { AddWidget(object, ref, style); });
}

Node Button::ToNode() const {
    // `ref` receives the ButtonWidget that OnTap adds to the row's object.
    return Row{.padding = padding, .gap = gap, .justify = Justify::Center, .children = children}
        .Background(style)
        .OnTap(onTap, ref);
}

Node Input::ToNode() const {
    return Node([*this](Object& object) {
        InputWidget& input = AddWidget(object, ref, style, placeholder, maxLength);
        input.Changed.Add(onChanged);
        input.Submitted.Add(onSubmitted);
    });
}

Node Slider::ToNode() const {
    return Node([*this](Object& object) {
        SliderWidget& slider = AddWidget(object, ref, look);
        // The range is set before the value that belongs in it, and the handler is added last, so
        // that setting up the slider does not call it.
        slider.SetRange(min, max, wholeNumbers);
        slider.SetValue(value);
        slider.Changed.Add(onChanged);
    });
}

Node Spacer() {
    return Node().Grow();
}

Node Space(float size) {
    return Node([size](Object& object) {
        // Decided when the recipe runs, because the parent is not known before: Space(8) becomes a
        // width of 8 in a row, and a height of 8 under another parent or none.
        const bool inRow = object.Parent() && object.Parent()->Get<RowLayout>();
        Placement& placement = object.Element()->Place();
        (inRow ? placement.width : placement.height) = size;
    });
}

} // namespace Orvak::Ui
