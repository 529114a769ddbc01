/*
 * Describes interface trees as values. A node holds a function that sets up an object, and nothing
 * happens until Build runs it on a view's object or Append on a new child. Apart from Background,
 * a modifier returns a new node that runs the old one first and then its own step, so a later step
 * overrides an earlier one on the same property. A node can be applied repeatedly, and each run
 * makes its children anew.
 */
#include "Engine/Ui/Node.h"

#include "Engine/Ui/Ui.h"

namespace Orvak::Ui {

using Engine::Object;

Node::Node() = default;
Node::Node(Recipe recipe) : _recipe(std::make_shared<const Recipe>(std::move(recipe))) {}
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

void Node::ApplyTo(Object& object) const {
    // Comes first because the steps use object.Element() without a test. An empty node leaves just
    // this element.
    Element::Of(object);
    if (_recipe) (*_recipe)(object);
}

void Build(Engine::Component& view, const Node& node) {
    node.ApplyTo(view.Owner());
}

Object& Append(Object& parent, const Node& node) {
    Object& child = parent.CreateChild({});
    node.ApplyTo(child);
    return child;
}

template <class Self>
Node Modifiers<Self>::AsNode() const {
    return static_cast<const Self&>(*this);
}

template <class Self>
Node Modifiers<Self>::Then(std::function<void(Object&)> step) const {
    // Held by value, as the chain's temporaries may be gone by the time the recipe runs.
    return Node([node = AsNode(), step = std::move(step)](Object& object) {
        node.ApplyTo(object);
        step(object);
    });
}

template <class Self>
Node Modifiers<Self>::Placed(std::function<void(Placement&)> change) const {
    return Then([change = std::move(change)](Object& object) { change(object.Element()->Place()); });
}

template <class Self>
Node Modifiers<Self>::Named(std::string name) const {
    return Then([name = std::move(name)](Object& object) { object.SetName(name); });
}

template <class Self>
Node Modifiers<Self>::Ref(Engine::Handle<Element>* ref) const {
    // Filled in when the node is applied, so the handle must still exist then; a second run points
    // it at the newer element.
    return Then([ref](Object& object) {
        if (ref) *ref = object.Element();
    });
}

template <class Self>
Node Modifiers<Self>::Ref(Engine::Handle<Object>* ref) const {
    return Then([ref](Object& object) {
        if (ref) *ref = &object;
    });
}

template <class Self>
Node Modifiers<Self>::Width(float width) const {
    return Placed([=](Placement& placement) { placement.width = width; });
}

template <class Self>
Node Modifiers<Self>::Height(float height) const {
    return Placed([=](Placement& placement) { placement.height = height; });
}

template <class Self>
Node Modifiers<Self>::Size(float width, float height) const {
    return Width(width).Height(height);
}

template <class Self>
Node Modifiers<Self>::Size(float side) const {
    return Size(side, side);
}

template <class Self>
Node Modifiers<Self>::MinWidth(float width) const {
    return Placed([=](Placement& placement) { placement.minSize.x = width; });
}

template <class Self>
Node Modifiers<Self>::MaxWidth(float width) const {
    return Placed([=](Placement& placement) { placement.maxSize.x = width; });
}

template <class Self>
Node Modifiers<Self>::MinHeight(float height) const {
    return Placed([=](Placement& placement) { placement.minSize.y = height; });
}

template <class Self>
Node Modifiers<Self>::MaxHeight(float height) const {
    return Placed([=](Placement& placement) { placement.maxSize.y = height; });
}

template <class Self>
Node Modifiers<Self>::Aspect(float widthOverHeight) const {
    return Placed([=](Placement& placement) { placement.aspect = widthOverHeight; });
}

// Rows share out width by this and columns height; stacks and grids take no notice.
template <class Self>
Node Modifiers<Self>::Grow(float weight) const {
    return Placed([=](Placement& placement) { placement.grow = weight; });
}

template <class Self>
Node Modifiers<Self>::Shrinks() const {
    return Placed([=](Placement& placement) { placement.shrinks = true; });
}

template <class Self>
Node Modifiers<Self>::AlignSelf(Align align) const {
    return Placed([=](Placement& placement) { placement.alignSelf = align; });
}

template <class Self>
Node Modifiers<Self>::Margin(Insets margin) const {
    return Placed([=](Placement& placement) { placement.margin = margin; });
}

template <class Self>
Node Modifiers<Self>::Padding(Insets padding) const {
    return Placed([=](Placement& placement) { placement.padding = padding; });
}

template <class Self>
Node Modifiers<Self>::Anchor(Vec2 point, Vec2 offset) const {
    // The point serves twice, on the parent and as the child's pivot: {1, 1} puts the child's top
    // right corner on the parent's.
    return Span(point, point).Pivot(point).Offset(offset);
}

template <class Self>
Node Modifiers<Self>::Span(Vec2 min, Vec2 max) const {
    // Anchors take the element out of its parent's layout: it neither gets a slot there nor adds
    // to the parent's size.
    return Placed([=](Placement& placement) { placement.anchors = Anchors{min, max}; });
}

template <class Self>
Node Modifiers<Self>::Fill() const {
    return Span(At::BottomLeft, At::TopRight);
}

template <class Self>
Node Modifiers<Self>::Dock(Vec2 edge) const {
    // An edge in the middle of x is the top or the bottom. The top spans {0, 1} to {1, 1}, so the
    // child is as wide as its parent and hangs down by its own height.
    const bool horizontal = edge.x == At::Center.x;
    return (horizontal ? Span({0, edge.y}, {1, edge.y}) : Span({edge.x, 0}, {edge.x, 1})).Pivot(edge);
}

template <class Self>
Node Modifiers<Self>::Pivot(Vec2 point) const {
    return Placed([=](Placement& placement) { placement.pivot = point; });
}

template <class Self>
Node Modifiers<Self>::Offset(Vec2 offset) const {
    return Then([=](Object& object) { object.SetLocalPosition(offset); });
}

template <class Self>
Node Modifiers<Self>::Rotated(float degrees) const {
    return Then([=](Object& object) { object.SetRotation(degrees); });
}

template <class Self>
Node Modifiers<Self>::Opacity(float opacity) const {
    return Then([=](Object& object) { object.Element()->SetOpacity(opacity); });
}

template <class Self>
Node Modifiers<Self>::Hidden(bool hidden) const {
    return Then([=](Object& object) { object.SetActive(!hidden); });
}

template <class Self>
Node Modifiers<Self>::Clipped() const {
    return Then([=](Object& object) { object.Element()->SetClips(true); });
}

template <class Self>
Node Modifiers<Self>::Background(const Engine::ShapeStyle& style, Engine::Handle<ShapeWidget>* ref) const {
    // The shape goes onto the same object before the node's own parts, the reverse of Then, so
    // whatever both set ends as the node has it.
    return Node([shape = Shape{.ref = ref, .style = style}.ToNode(), node = AsNode()](Object& object) {
        shape.ApplyTo(object);
        node.ApplyTo(object);
    });
}

template <class Self>
Node Modifiers<Self>::BlocksTouches() const {
    return Then([=](Object& object) { object.Element()->SetCatchesTouches(true); });
}

template <class Self>
Node Modifiers<Self>::OnTap(std::function<void()> action, Engine::Handle<ButtonWidget>* ref) const {
    return Then([=](Object& object) {
        // A second OnTap adds its action to the same button. The action is copied, since the node
        // may be applied again.
        auto& button = object.GetOrAdd<ButtonWidget>();
        button.Tapped.Add(action);
        if (ref) *ref = &button;
    });
}

template <class Self>
Node Modifiers<Self>::OnQuietTap(std::function<void()> action) const {
    // OnTap has to come first: it adds the button that this step takes for granted.
    return OnTap(std::move(action)).Then([](Object& object) { object.Get<ButtonWidget>()->SetShowsFeedback(false); });
}

template <class Self>
Node Modifiers<Self>::Plus(Node child) const {
    return Then([=](Object& object) {
        // An empty child is skipped here, as Append would still create an object for it.
        if (child) Append(object, child);
    });
}

// The template bodies are seen only by this source, so a new node type needs its line here or its
// modifiers will not link.
template class Modifiers<Node>;
template class Modifiers<Box>;
template class Modifiers<Row>;
template class Modifiers<Column>;
template class Modifiers<Grid>;
template class Modifiers<Scroll>;
template class Modifiers<Label>;
template class Modifiers<Image>;
template class Modifiers<Shape>;
template class Modifiers<Button>;
template class Modifiers<Input>;
template class Modifiers<Slider>;

} // namespace Orvak::Ui
