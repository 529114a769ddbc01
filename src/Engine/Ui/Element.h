#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Object.h"
#include "Engine/Ui/Placement.h"

#include <array>
#include <vector>

namespace Orvak::Ui {

class Layout;

/// The rectangle of an object in a canvas, and what its whole subtree shares: opacity, clipping and input.
/// Layout is deferred: a change marks the element and its ancestors, and the frame's layout step redoes only those.
class Element final : public Engine::Component {
public:
    /// The element of `object`, added if it has none.
    static Element& Of(Engine::Object& object);

    [[nodiscard]] const Ui::Placement& Placement() const { return _placement; }
    /// For changing the placement, as in `Place().height = 40`; asks for a new layout.
    Ui::Placement& Place();

    /// What the last layout gave it, in canvas units.
    [[nodiscard]] Vec2 Size() const { return _size; }
    /// The rectangle in the object's own space, whose origin is the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// `LocalRect` less the padding.
    [[nodiscard]] Rect ContentRect() const;
    [[nodiscard]] Rect ScreenRect() const;

    [[nodiscard]] float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    [[nodiscard]] bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }

    /// Whether a touch on this rectangle stops here. Controls catch touches; pictures and labels let them through.
    /// Opacity makes no difference.
    [[nodiscard]] bool CatchesTouches() const { return _catchesTouches; }
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }

    /// When false, touches pass through the whole subtree.
    [[nodiscard]] bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    /// When false, the subtree's controls still catch touches but ignore them.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool IsInteractableInHierarchy() const;

    /// How a control shows that it is pressed or disabled. It changes only the drawing, so it never fights a tween.
    struct Feedback {
        float scale = 1;
        float opacity = 1;
    } feedback;

    /// Raised at the end of a layout step that changed `Size`.
    Event<> Resized;

    // For layouts and for widgets with content.
    void SetLayout(Layout* layout);
    void InvalidateLayout();
    /// The size that it wants when it may be `availableWidth` wide, without its margin.
    [[nodiscard]] Vec2 Measure(float availableWidth);
    /// Gives it `rect` in its parent's space and lays out its subtree.
    void Arrange(const Rect& rect);

private:
    struct Measurement {
        float availableWidth = -1;
        Vec2 size;
    };

    void OnCreated() override;
    void OnChildrenChanged() override { InvalidateLayout(); }
    [[nodiscard]] Vec2 MeasureInside(float availableWidth);
    [[nodiscard]] Vec2 MeasureAnew(float availableWidth);
    void ArrangeChildren();
    [[nodiscard]] std::vector<Element*> Children(bool floating) const;

    Ui::Placement _placement;
    Layout* _layout = nullptr;
    Vec2 _size;
    std::array<Measurement, 3> _measurements;
    float _opacity = 1;
    bool _needsLayout = true;
    bool _clips = false;
    bool _catchesTouches = false;
    bool _blocksInput = true;
    bool _interactable = true;
};

} // namespace Orvak::Ui
