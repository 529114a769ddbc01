#pragma once

#include "Engine/Graphics/ShapeStyle.h"
#include "Engine/Scene/Object.h"
#include "Engine/Ui/Placement.h"

#include <functional>
#include <memory>

namespace Orvak::Ui {

class ButtonWidget;
class Element;
class Node;
class ShapeWidget;

/// What can be said of any description: `Ui::Label{...}.Grow().Named("Title")`. Each call returns a new node.
/// The words are aggregates made with designated initialisers, which construct this base where they are written, so
/// its constructor stays public.
template <class Self>
class Modifiers { // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    /// The name by which scripts and `Object::Find` know the object.
    [[nodiscard]] Node Named(std::string name) const;
    [[nodiscard]] Node Ref(Engine::Handle<Element>* ref) const;
    [[nodiscard]] Node Ref(Engine::Handle<Engine::Object>* ref) const;

    [[nodiscard]] Node Width(float width) const;
    [[nodiscard]] Node Height(float height) const;
    [[nodiscard]] Node Size(float width, float height) const;
    [[nodiscard]] Node Size(float side) const;
    [[nodiscard]] Node MinWidth(float width) const;
    [[nodiscard]] Node MaxWidth(float width) const;
    [[nodiscard]] Node MinHeight(float height) const;
    [[nodiscard]] Node MaxHeight(float height) const;
    [[nodiscard]] Node Aspect(float widthOverHeight) const;
    [[nodiscard]] Node Grow(float weight = 1) const;
    /// For a container around a scroll view: gives up height where there is too little.
    [[nodiscard]] Node Shrinks() const;
    [[nodiscard]] Node AlignSelf(Align align) const;
    [[nodiscard]] Node Margin(Insets margin) const;
    [[nodiscard]] Node Padding(Insets padding) const;

    // These four float the element over its parent; a margin keeps it from the edges.
    /// Puts the same point of the element on that point of the parent, then moves it by `offset`.
    [[nodiscard]] Node Anchor(Vec2 point, Vec2 offset = {}) const;
    [[nodiscard]] Node Span(Vec2 min, Vec2 max) const;
    [[nodiscard]] Node Fill() const;
    /// Along the whole of one edge: `At::Top`, `At::Bottom`, `At::Left` or `At::Right`.
    [[nodiscard]] Node Dock(Vec2 edge) const;

    [[nodiscard]] Node Pivot(Vec2 point) const;
    [[nodiscard]] Node Offset(Vec2 offset) const;
    [[nodiscard]] Node Rotated(float degrees) const;
    [[nodiscard]] Node Opacity(float opacity) const;
    [[nodiscard]] Node Hidden(bool hidden = true) const;
    [[nodiscard]] Node Clipped() const;

    /// A shape behind whatever else the element shows.
    [[nodiscard]] Node Background(const Engine::ShapeStyle& style, Engine::Handle<ShapeWidget>* ref = nullptr) const;
    /// Swallows the touches that none of its children takes.
    [[nodiscard]] Node BlocksTouches() const;
    /// Makes the element a button. The action may be empty.
    [[nodiscard]] Node OnTap(std::function<void()> action, Engine::Handle<ButtonWidget>* ref = nullptr) const;
    /// A tap that shows no feedback, for backdrops.
    [[nodiscard]] Node OnQuietTap(std::function<void()> action) const;

    /// Adds one more child, such as an anchored badge.
    [[nodiscard]] Node Plus(Node child) const;
    /// Runs once the element and its children exist.
    [[nodiscard]] Node Then(std::function<void(Engine::Object&)> step) const;

    /// Adds a component, made from `args`, once the element and its children exist.
    template <class T, class... Args>
    [[nodiscard]] Node With(Engine::Handle<T>* ref = nullptr, Args... args) const;

private:
    [[nodiscard]] Node AsNode() const;
    [[nodiscard]] Node Placed(std::function<void(Placement&)> change) const;
};

/// The recipe for an element and its subtree. Every word of the vocabulary converts to one, so a function that returns
/// a node is a new word. A default node is left out of the children that list it.
class Node final : public Modifiers<Node> {
public:
    using Recipe = std::function<void(Engine::Object&)>;

    Node();
    explicit Node(Recipe recipe);

    template <class Word>
        requires std::derived_from<Word, Modifiers<Word>>
    Node(const Word& word) : Node(word.ToNode()) {}

    Node(const Node&);
    Node& operator=(const Node&);
    ~Node();

    explicit operator bool() const { return _recipe != nullptr; }
    void ApplyTo(Engine::Object& object) const;

private:
    std::shared_ptr<const Recipe> _recipe;
};

using Nodes = std::vector<Node>;

template <class Self>
template <class T, class... Args>
Node Modifiers<Self>::With(Engine::Handle<T>* ref, Args... args) const {
    return Then([=](Engine::Object& object) {
        T& component = object.Add<T>(args...);
        if (ref) *ref = &component;
    });
}

/// Makes the view's own object what `node` describes.
void Build(Engine::Component& view, const Node& node);

/// Builds `node` as a new last child of `parent`.
Engine::Object& Append(Engine::Object& parent, const Node& node);

/// An element that carries a `T`, usually a view that builds itself.
template <class T, class... Args>
Node Embed(Engine::Handle<T>* ref = nullptr, Args... args) {
    return Node().With<T>(ref, std::move(args)...);
}

/// Makes such an element as a new last child of `parent`.
template <class T, class... Args>
T& Create(Engine::Object& parent, Args&&... args) {
    return Append(parent, Node()).Add<T>(std::forward<Args>(args)...);
}

} // namespace Orvak::Ui
