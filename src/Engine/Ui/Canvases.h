#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Handle.h"

#include <string>
#include <vector>

namespace Orvak::Engine {
class Object;
class Painter;
} // namespace Orvak::Engine

namespace Orvak::Ui {

class Canvas;
class Element;

/// An element as a person would find it on the screen.
struct VisibleElement {
    Engine::Object* object = nullptr;
    int depth = 0;
    std::string text;
    Rect screenRect;
    bool scrolledAway = false; ///< Outside its clip or the screen.
};

/// The run's canvases taken together: their layout step, their drawing and what lies under a point.
class Canvases final {
public:
    static Canvases& Current();

    void LayOut();

    /// The last object in drawing order that hides the whole screen under an opaque widget, if any: nothing drawn
    /// before it can be seen.
    struct Cover {
        const Engine::Object* object = nullptr;
        bool overWorld = false;
    };
    [[nodiscard]] Cover FindCover() const;

    /// Each draws nothing before `from`, when `from` is among its canvases.
    void DrawBehindWorld(Engine::Painter& painter, const Engine::Object* from = nullptr) const;
    void DrawOverWorld(Engine::Painter& painter, const Engine::Object* from = nullptr) const;
    static void DrawSubtree(Engine::Painter& painter, Engine::Object& root);

    /// The elements that catch touches under a screen point, the nearest first.
    [[nodiscard]] std::vector<Element*> HitsAt(Vec2 point) const;

    /// The active elements that are not faded out, in drawing order.
    [[nodiscard]] std::vector<VisibleElement> VisibleElements() const;

private:
    friend class Canvas;
    friend class Element;

    void Register(Canvas& canvas);
    void NoteResized(Element& element);
    [[nodiscard]] std::vector<Canvas*> InDrawingOrder() const;

    std::vector<Engine::Handle<Canvas>> _canvases;
    std::vector<Engine::Handle<Element>> _resized;
};

} // namespace Orvak::Ui
