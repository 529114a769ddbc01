#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Drawable.h"
#include "Engine/Ui/Element.h"

#include <string>

namespace Orvak::Engine {
struct WindowEvent;
}

namespace Orvak::Ui {

/// Something that fills the rectangle of an element. An override of `OnCreated` calls this one first.
class Widget : public Engine::Drawable {
public:
    [[nodiscard]] Ui::Element& Element() const { return *Owner().Element(); }

    /// The size of what it shows, if it has one of its own.
    [[nodiscard]] virtual Vec2 MeasureContent(float /*availableWidth*/) { return {}; }

    /// What a person reads on it.
    [[nodiscard]] virtual std::string VisibleText() const { return {}; }

    /// Whether it paints every pixel of its element's rectangle with no transparency, hiding what lies beneath.
    [[nodiscard]] virtual bool IsOpaque() const { return false; }

protected:
    void OnCreated() override { Ui::Element::Of(Owner()); }
};

/// A widget with one main colour.
class Graphic : public Widget {
public:
    [[nodiscard]] virtual Orvak::Color Color() const = 0;
    virtual void SetColor(Orvak::Color color) = 0;
};

/// A widget that the finger or the keys work. Points and distances are in screen pixels.
///
/// A press goes to the control that was hit. Once the finger has moved a little, the nearest control from there upwards
/// that accepts the direction takes over as a drag, and the press is cancelled.
class Control : public Widget {
public:
    [[nodiscard]] bool IsInteractable() const { return _interactable && Element().IsInteractableInHierarchy(); }
    void SetInteractable(bool interactable);

    void Draw(Engine::Painter&) override {}

    virtual void OnPress(Vec2 /*point*/) {}
    /// Ends every press; `tapped` if the finger left the screen while still on the control.
    virtual void OnRelease(bool /*tapped*/) {}

    [[nodiscard]] virtual bool AcceptsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

    /// Returns whether it used the notches.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    /// The control that was pressed last has the focus, and gets the keys.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnKey(const Engine::WindowEvent& /*event*/) {}

protected:
    void OnCreated() override;
    virtual void OnInteractableChanged(bool /*interactable*/) {}

private:
    bool _interactable = true;
};

} // namespace Orvak::Ui
