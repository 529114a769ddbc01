#include "Engine/Ui/Canvases.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {
namespace {

using Engine::Object;

/// A `Resized` handler may ask for another layout; more rounds than this wait for the next frame.
constexpr int MaxLayoutRounds = 4;

/// How far shadows and floating children may stick out of an element that is skipped for lying outside the clip.
constexpr float Overhang = 96;

constexpr float LeastVisibleOpacity = 0.02f;

/// `feedback` is the screen-space transform that the pressed controls above the object add.
void DrawObject(Engine::Painter& painter, Object& object, Affine feedback, float opacity, bool clipped) {
    if (!object.IsActive()) return;
    const Element* element = object.Element();
    if (element) {
        opacity *= element->Opacity() * element->feedback.opacity;
        if (const float scale = element->feedback.scale; scale != 1)
            feedback = feedback * Affine::From(element->ScreenRect().Center() * (1 - scale), 0, {scale, scale});
    }
    if (opacity <= 0) return;

    painter.SetTransform(feedback * object.LocalToWorld());
    if (clipped && element && !element->LocalRect().IsEmpty() &&
        !painter.IsVisible(element->LocalRect().Expanded(Overhang)))
        return;

    for (Engine::Drawable* drawable : object.Drawables()) {
        painter.SetOpacity(Clamp01(opacity));
        if (drawable->IsRunning()) drawable->Draw(painter);
        painter.SetTransform(feedback * object.LocalToWorld());
    }

    const bool clips = element && element->Clips();
    if (clips) painter.PushClip(element->LocalRect());
    for (Object* child : object.Children()) DrawObject(painter, *child, feedback, opacity, clipped || clips);
    if (clips) painter.PopClip();
}

bool Covers(const Element& element, Vec2 point) {
    return element.ScreenRect().Contains(point) &&
           element.LocalRect().Contains(element.Owner().LocalToWorld().Inverse().Point(point));
}

void CollectHits(const Object& object, Vec2 point, std::vector<Element*>& hits) {
    Element* element = object.Element();
    if (!object.IsActive() || object.IsBeingDestroyed()) return;
    if (element && (!element->BlocksInput() || (element->Clips() && !Covers(*element, point)))) return;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        CollectHits(**child, point, hits);
    if (element && element->CatchesTouches() && Covers(*element, point)) hits.push_back(element);
}

std::string TextOf(const Object& object) {
    std::string text;
    for (Engine::Drawable* drawable : object.Drawables())
        if (const auto* widget = dynamic_cast<Widget*>(drawable); widget && widget->IsRunning())
            text += widget->VisibleText();
    return text;
}

void CollectVisible(Object& object, int depth, float opacity, Rect clip, std::vector<VisibleElement>& visible) {
    if (!object.IsActive() || object.IsBeingDestroyed()) return;
    if (const Element* element = object.Element()) {
        opacity *= element->Opacity();
        const Vec2 scale = object.LocalToWorld().Scale();
        if (opacity < LeastVisibleOpacity || scale.x == 0 || scale.y == 0) return;
        const Rect rect = element->ScreenRect();
        visible.push_back({&object, depth, TextOf(object), rect, !clip.Contains(rect.Center())});
        if (element->Clips()) clip = clip.Intersection(rect);
    }
    for (Object* child : object.Children()) CollectVisible(*child, depth + 1, opacity, clip, visible);
}

} // namespace

Canvases& Canvases::Current() {
    return Runtime::Current().Singleton<Canvases>();
}

void Canvases::Register(Canvas& canvas) {
    std::erase(_canvases, Engine::Handle<Canvas>());
    _canvases.emplace_back(&canvas);
}

void Canvases::NoteResized(Element& element) {
    _resized.emplace_back(&element);
}

std::vector<Canvas*> Canvases::InDrawingOrder() const {
    std::vector<Canvas*> canvases;
    for (const auto& canvas : _canvases)
        if (canvas && canvas->IsRunning()) canvases.push_back(canvas.Get());
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    return canvases;
}

void Canvases::LayOut() {
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        for (Canvas* canvas : InDrawingOrder()) Guarded([&] { canvas->LayOut(); });
        if (_resized.empty()) return;
        for (const auto& element : std::exchange(_resized, {}))
            if (element) Guarded([&] { element->Resized(); });
    }
}

void Canvases::DrawBehindWorld(Engine::Painter& painter) const {
    for (Canvas* canvas : InDrawingOrder())
        if (canvas->SortOrder() < 0) DrawSubtree(painter, canvas->Owner());
}

void Canvases::DrawOverWorld(Engine::Painter& painter) const {
    for (Canvas* canvas : InDrawingOrder())
        if (canvas->SortOrder() >= 0) DrawSubtree(painter, canvas->Owner());
}

void Canvases::DrawSubtree(Engine::Painter& painter, Object& root) {
    DrawObject(painter, root, {}, 1, false);
    painter.SetTransform({});
    painter.SetOpacity(1);
}

std::vector<Element*> Canvases::HitsAt(Vec2 point) const {
    std::vector<Element*> hits;
    const std::vector<Canvas*> canvases = InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        CollectHits((*canvas)->Owner(), point, hits);
    return hits;
}

std::vector<VisibleElement> Canvases::VisibleElements() const {
    std::vector<VisibleElement> visible;
    for (Canvas* canvas : InDrawingOrder())
        CollectVisible(canvas->Owner(), 0, 1, Engine::Screen::Current().Area(), visible);
    return visible;
}

} // namespace Orvak::Ui
