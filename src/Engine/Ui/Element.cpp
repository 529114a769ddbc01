/*
 * Sizes elements from the inside out and places them from the outside in. Measure asks the layout,
 * or a stretching stack if there is none, and the widgets what they want at a given width, and
 * keeps the latest answers. Arrange takes the rectangle chosen by the parent and divides it among
 * the children, the anchored ones last. InvalidateLayout drops the kept answers and marks the path
 * upwards; Arrange goes down only where it finds a mark or a new size.
 */
#include "Engine/Ui/Element.h"

#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {
namespace {

/// What floats on a small parent, like a badge on an icon, may be wider than it.
constexpr float LeastFloatingRoom = 200;

// Equal anchors on an axis make a point, where the child keeps its own size and is placed by its
// pivot; different ones make a span that it fills. In a parent from 0 to 100, anchors and pivot at
// x 1 and a wanted width of 40 give a slot from 60 to 100.
void ArrangeAnchored(Element& child, const Rect& parent) {
    const Placement& placement = child.Placement();
    const Vec2 min = parent.Min() + parent.Size() * placement.anchors->min;
    const Vec2 max = parent.Min() + parent.Size() * placement.anchors->max;
    const bool spansX = placement.anchors->min.x != placement.anchors->max.x;
    const bool spansY = placement.anchors->min.y != placement.anchors->max.y;

    Vec2 size = MeasureWithMargin(child, spansX ? max.x - min.x : std::max(parent.width, LeastFloatingRoom));
    if (placement.shrinks) size.y = std::min(size.y, parent.height);
    Rect slot = Rect::FromCorners(min, max);
    if (!spansX) slot = {min.x - size.x * placement.pivot.x, slot.y, size.x, slot.height};
    if (!spansY) slot = {slot.x, min.y - size.y * placement.pivot.y, slot.width, size.y};
    ArrangeInSlot(child, slot, Align::Stretch, Align::Stretch);
}

} // namespace

Element& Element::Of(Engine::Object& object) {
    return object.Element() ? *object.Element() : object.Add<Element>();
}

void Element::OnCreated() {
    Owner()._element = this;
    InvalidateLayout();
}

// The mark is set before the caller writes, so use the reference at once: a write through a kept
// one after the next layout goes unnoticed.
Placement& Element::Place() {
    InvalidateLayout();
    return _placement;
}

// With a size of 100 by 40 and a pivot of {0.5, 0}, this runs from {-50, 0} to {50, 40}.
Rect Element::LocalRect() const {
    return Rect::FromCorners(-_size * _placement.pivot, _size * (Vec2{1, 1} - _placement.pivot));
}

Rect Element::ContentRect() const {
    const Insets& padding = _placement.padding;
    return Rect::FromCorners(
        LocalRect().Min() + Vec2{padding.left, padding.bottom}, LocalRect().Max() - Vec2{padding.right, padding.top});
}

Rect Element::ScreenRect() const {
    return Owner().LocalToWorld().Bounds(LocalRect());
}

bool Element::IsInteractableInHierarchy() const {
    for (const Engine::Object* object = &Owner(); object; object = object->Parent())
        if (object->Element() && !object->Element()->_interactable) return false;
    return true;
}

void Element::SetLayout(Layout* layout) {
    _layout = layout;
    InvalidateLayout();
}

void Element::InvalidateLayout() {
    for (Engine::Object* object = &Owner(); object && object->Element(); object = object->Parent()) {
        object->Element()->_needsLayout = true;
        object->Element()->_measurements = {};
        // Children leaves inactive objects out, so nothing above a hidden one depends on its size.
        if (!object->IsActive()) break;
    }
}

Vec2 Element::Measure(float availableWidth) {
    for (const Measurement& known : _measurements)
        if (known.availableWidth == availableWidth) return known.size;
    const Vec2 size = MeasureAnew(availableWidth);
    // The oldest of the three answers drops out. Unused entries hold a width of -1, which matches
    // no width clamped to zero or more.
    std::shift_right(_measurements.begin(), _measurements.end(), 1);
    _measurements.front() = {availableWidth, size};
    return size;
}

// The minimum is applied last and so wins over the maximum. An aspect fills in a missing side
// before that: a height of 50 and an aspect of 2 give a width of 100.
Vec2 Element::MeasureAnew(float availableWidth) {
    std::optional<float> width = _placement.width;
    std::optional<float> height = _placement.height;
    const float room = std::max(std::min(width.value_or(availableWidth), _placement.maxSize.x), _placement.minSize.x);
    if (const auto aspect = _placement.aspect) {
        if (!width) width = height ? *height * *aspect : room;
        if (!height) height = *width / *aspect;
    }

    const Vec2 padding = _placement.padding.Total();
    const Vec2 content = width && height ? Vec2{} : MeasureInside(std::max(room - padding.x, 0.0f)) + padding;
    return {std::max(std::min(width.value_or(content.x), _placement.maxSize.x), _placement.minSize.x),
        std::max(std::min(height.value_or(content.y), _placement.maxSize.y), _placement.minSize.y)};
}

Vec2 Element::MeasureInside(float availableWidth) {
    const std::vector<Element*> children = Children(false);
    Vec2 size;
    if (_layout || !children.empty())
        size = _layout ? _layout->Measure(children, availableWidth) : StackLayout().Measure(children, availableWidth);
    for (Engine::Drawable* drawable : Owner().Drawables()) {
        if (auto* widget = dynamic_cast<Widget*>(drawable)) {
            const Vec2 own = widget->MeasureContent(availableWidth);
            size = {std::max(size.x, own.x), std::max(size.y, own.y)};
        }
    }
    return size;
}

void Element::Arrange(const Rect& rect) {
    const Vec2 size{std::max(rect.width, 0.0f), std::max(rect.height, 0.0f)};
    Owner().SetLayoutOrigin(rect.Min() + size * _placement.pivot);
    if (Distance(size, _size) > 0.001f) {
        _size = size;
        _needsLayout = true;
        if (!Resized.IsEmpty()) Canvases::Current().NoteResized(*this);
    }
    // The mark is cleared first, so an invalidation raised while the children are arranged
    // survives for the next layout. A mere move stops here, since the children's rectangles are
    // relative to this element's pivot.
    if (std::exchange(_needsLayout, false) && !Owner().Children().empty()) ArrangeChildren();
}

void Element::ArrangeChildren() {
    if (_layout) {
        _layout->Arrange(Children(false), ContentRect());
    } else {
        StackLayout().Arrange(Children(false), ContentRect());
    }
    for (Element* child : Children(true)) ArrangeAnchored(*child, LocalRect());
}

std::vector<Element*> Element::Children(bool floating) const {
    std::vector<Element*> children;
    for (const Engine::Object* object : Owner().Children()) {
        Element* child = object->Element();
        if (child && object->IsActive() && child->_placement.anchors.has_value() == floating) children.push_back(child);
    }
    return children;
}

} // namespace Orvak::Ui
