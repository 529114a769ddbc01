/*
 * Lays out, draws and hit-tests the registered canvases, each time walking the running ones in
 * sort order. Drawing goes parent before children and first child to last; hit testing goes the
 * other way round, so the topmost element comes first. `FindCover` finds the last object that
 * hides all before it, and the drawing methods accept such an object as the place to start.
 * `FindCoverIn` therefore has to agree with `DrawObject`: a change to what is drawn, faded or
 * clipped in one needs a look at the other.
 */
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

// Applies to `VisibleElements` alone; drawing goes on at lower opacities, down to zero.
constexpr float LeastVisibleOpacity = 0.02f;

/// Where drawing starts: nothing is drawn before `from` (an object in the subtrees drawn, or null for all of them).
struct DrawStart {
    const Object* from = nullptr;

    /// Whether the object's subtree holds `from`; everything else before it is hidden.
    [[nodiscard]] bool Leads(const Object& object) const {
        for (const Object* at = from; at; at = at->Parent())
            if (at == &object) return true;
        return false;
    }
};

/// `feedback` is the screen-space transform that the pressed controls above the object add.
void DrawObject(
    Engine::Painter& painter, Object& object, Affine feedback, float opacity, bool clipped, DrawStart& start) {
    if (!object.IsActive()) return;
    // With children X, C, Y under A and `from` at C, A is entered but its own drawables are
    // skipped, X is skipped whole, and C clears `from`. C, Y and all that follows are then drawn,
    // as `start` is shared by the whole walk.
    if (start.from && !start.Leads(object)) return;
    if (start.from == &object) start.from = nullptr;
    const Element* element = object.Element();
    if (element) {
        opacity *= element->Opacity() * element->feedback.opacity;
        // Scales about the element's centre on screen. For a centre at x = 100 and a scale of 0.9
        // the offset is 10, and 10 + 0.9 * 100 is 100 again, so the centre stays put.
        if (const float scale = element->feedback.scale; scale != 1)
            feedback = feedback * Affine::From(element->ScreenRect().Center() * (1 - scale), 0, {scale, scale});
    }
    // A preparing painter is still led through fully faded subtrees.
    if (opacity <= 0 && !painter.IsPreparing()) return;

    painter.SetTransform(feedback * object.LocalToWorld());
    // Skipping also drops the children, which is why the rectangle is widened first. Elements with
    // an empty rectangle are kept, as their size says nothing about where their children lie.
    if (clipped && element && !element->LocalRect().IsEmpty() &&
        !painter.IsVisible(element->LocalRect().Expanded(Overhang)))
        return;

    if (!start.from) {
        for (Engine::Drawable* drawable : object.Drawables()) {
            painter.SetOpacity(Clamp01(opacity));
            if (drawable->IsRunning()) drawable->Draw(painter);
            // `Draw` may leave another transform behind, so it is set again for the next drawable.
            painter.SetTransform(feedback * object.LocalToWorld());
        }
    }

    const bool clips = element && element->Clips();
    // Pushed after the object's own drawables, so an element clips its children but not itself.
    if (clips) painter.PushClip(element->LocalRect());
    for (Object* child : object.Children()) DrawObject(painter, *child, feedback, opacity, clipped || clips, start);
    if (clips) painter.PopClip();
}

void DrawFrom(Engine::Painter& painter, Object& root, DrawStart& start) {
    DrawObject(painter, root, {}, 1, false, start);
    painter.SetTransform({});
    painter.SetOpacity(1);
}

/// Whether the element, drawn as it stands, lies over the whole screen, upright and unfaded.
bool SpansScreen(const Element& element, const Rect& screen) {
    const Affine& transform = element.Owner().LocalToWorld();
    const Rect rect = element.ScreenRect();
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && rect.Min().x <= screen.Min().x &&
           rect.Min().y <= screen.Min().y && rect.Max().x >= screen.Max().x && rect.Max().y >= screen.Max().y;
}

/// The last object of the subtree, in drawing order, with an opaque widget over the whole screen. Follows the rules
/// of `DrawObject`: an object under a fade, a pressed control or a clip smaller than the screen hides nothing.
void FindCoverIn(const Object& object, const Rect& screen, const Object*& cover) {
    if (!object.IsActive()) return;
    if (const Element* element = object.Element()) {
        // Returning leaves out the whole subtree, because fades and feedback are passed down to
        // the children.
        if (element->Opacity() < 1 || element->feedback.opacity < 1 || element->feedback.scale != 1) return;
        const bool spans = SpansScreen(*element, screen);
        if (element->Clips() && !spans) return;
        if (spans) {
            for (Engine::Drawable* drawable : object.Drawables()) {
                const auto* widget = dynamic_cast<const Widget*>(drawable);
                // Later finds overwrite earlier ones, and children are searched after their
                // parent, so the last in drawing order wins.
                if (widget && widget->IsRunning() && widget->IsOpaque()) cover = &object;
            }
        }
    }
    for (const Object* child : object.Children()) FindCoverIn(*child, screen, cover);
}

bool Covers(const Element& element, Vec2 point) {
    // The inverse transform takes the point into the element's own units, so a rotated element is
    // tested by its real shape. The screen test comes first and spares most points the inverse.
    return element.ScreenRect().Contains(point) &&
           element.LocalRect().Contains(element.Owner().LocalToWorld().Inverse().Point(point));
}

void CollectHits(const Object& object, Vec2 point, std::vector<Element*>& hits) {
    Element* element = object.Element();
    if (!object.IsActive() || object.IsBeingDestroyed()) return;
    // An element that does not block input takes its whole subtree out of the search; a clipping
    // one does so for points outside it.
    if (element && (!element->BlocksInput() || (element->Clips() && !Covers(*element, point)))) return;
    // Children go before their parent, last to first: a panel with overlapping buttons A and B
    // yields B, A, panel.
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
        // Opacities multiply down the tree: 0.1 inside 0.1 is 0.01, so that element and its
        // subtree are left out.
        if (opacity < LeastVisibleOpacity || scale.x == 0 || scale.y == 0) return;
        const Rect rect = element->ScreenRect();
        // The last field is true when the centre lies outside the clips of the ancestors. The
        // element's own clip is applied afterwards and, as `clip` is a copy, reaches its
        // descendants only.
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
    // Sweeps out canvases that have been destroyed since.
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
    // Stable, so canvases of equal order keep the order in which they were registered.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    return canvases;
}

void Canvases::LayOut() {
    // A round that notes no resize ends the loop. After the last round the handlers have still
    // run, but what they changed is laid out by the next call.
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        for (Canvas* canvas : InDrawingOrder()) Guarded([&] { canvas->LayOut(); });
        if (_resized.empty()) return;
        // The list is taken out first, so resizes noted by a handler are kept for the next round.
        for (const auto& element : std::exchange(_resized, {}))
            if (element) Guarded([&] { element->Resized(); });
    }
}

Canvases::Cover Canvases::FindCover() const {
    Cover cover;
    const Rect screen = Engine::Screen::Current().Area();
    for (Canvas* canvas : InDrawingOrder()) {
        const Object* found = nullptr;
        FindCoverIn(canvas->Owner(), screen, found);
        // A later canvas replaces the cover of an earlier one. The second value tells whether the
        // cover lies over the world.
        if (found) cover = {found, canvas->SortOrder() >= 0};
    }
    return cover;
}

void Canvases::DrawBehindWorld(Engine::Painter& painter, const Object* from) const {
    // One start serves all canvases of the pass: those before `from` are skipped and those after
    // it drawn in full. If `from` lies in a canvas of the other pass, nothing is drawn here.
    DrawStart start{from};
    for (Canvas* canvas : InDrawingOrder())
        if (canvas->SortOrder() < 0) DrawFrom(painter, canvas->Owner(), start);
}

void Canvases::DrawOverWorld(Engine::Painter& painter, const Object* from) const {
    DrawStart start{from};
    for (Canvas* canvas : InDrawingOrder())
        if (canvas->SortOrder() >= 0) DrawFrom(painter, canvas->Owner(), start);
}

void Canvases::DrawSubtree(Engine::Painter& painter, Object& root) {
    DrawStart start;
    DrawFrom(painter, root, start);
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
