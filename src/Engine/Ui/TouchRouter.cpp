/*
 * Turns pointer events into presses, drags and taps on controls, and passes on the wheel and the
 * keys. A press goes to the control on the hit object; once the finger passes the slop, a control
 * found upwards from there may take over as a drag. That gesture's state lasts from Press to End,
 * while the focus outlives it.
 */
#include "Engine/Ui/TouchRouter.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/WindowEvent.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {
namespace {

/// How far a finger may wander and still tap.
constexpr float TapSlopInches = 0.06f;

Engine::Object* ObjectAt(Vec2 point) {
    const std::vector<Element*> hits = Canvases::Current().HitsAt(point);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

bool IsUsable(const Control* control) {
    return control && control->IsRunning() && control->IsInteractable();
}

template <class Test>
Control* FindUpwards(Engine::Object* object, Test test) {
    // Starts at the object itself and climbs past unusable or refusing controls, so a list can
    // still scroll from a disabled button inside it.
    for (; object; object = object->Parent())
        if (auto* control = object->Get<Control>(); IsUsable(control) && test(*control)) return control;
    return nullptr;
}

} // namespace

TouchRouter& TouchRouter::Current() {
    return Runtime::Current().Singleton<TouchRouter>();
}

void TouchRouter::Route(const Engine::WindowEvent& event) {
    using Kind = Engine::WindowEvent::Kind;
    switch (event.kind) {
    case Kind::PointerDown: return Press(event.position);
    case Kind::PointerMove: return Move(event.position);
    case Kind::PointerUp: return Release(event.position);
    case Kind::Wheel:
        FindUpwards(ObjectAt(event.position), [&](Control& control) { return control.OnWheel(event.wheel); });
        return;
    default:
        if (IsUsable(_focused.Get())) _focused->OnKey(event);
    }
}

void TouchRouter::SetFocus(Control* control) {
    if (_focused == control) return;
    if (const auto previous = std::exchange(_focused, control)) previous->OnFocus(false);
    if (_focused) _focused->OnFocus(true);
}

void TouchRouter::Press(Vec2 point) {
    Cancel();
    _start = _last = point;
    _touched = ObjectAt(point);
    Control* control = _touched ? _touched->Get<Control>() : nullptr;
    _pressed = IsUsable(control) ? control : nullptr;
    SetFocus(_pressed.Get());
    if (_pressed) _pressed->OnPress(point);
}

void TouchRouter::Move(Vec2 point) {
    // At 160 dpi or less the slop is 0.06 * 160 = 9.6 pixels; at 400 dpi it is 24.
    const float slop = TapSlopInches * std::max(Engine::Screen::Current().dpi, 160.0f);
    if (_touched && !_dragged && Distance(point, _start) > slop) BeginDrag(point - _start);
    // `_last` stays at the start until a drag begins, so the first delta covers the whole way from
    // the press.
    if (_dragged) _dragged->OnDrag(point, point - std::exchange(_last, point));
}

void TouchRouter::BeginDrag(Vec2 direction) {
    _dragged = FindUpwards(_touched.Get(), [&](const Control& control) { return control.AcceptsDrag(direction); });
    if (_dragged && _pressed) std::exchange(_pressed, nullptr)->OnRelease(false);
}

void TouchRouter::Release(Vec2 point) {
    // The finger may lift at a place that no move reported; a quick flick then still becomes a
    // drag instead of a tap.
    if (point != _last) Move(point);
    End(IsUsable(_pressed.Get()) && ObjectAt(point) == &_pressed->Owner());
}

void TouchRouter::Cancel() {
    End(false);
}

void TouchRouter::End(bool tapped) {
    // The gesture's handles are emptied before the callbacks, so a handler that calls Cancel does
    // not end the same press or drag twice.
    _touched = nullptr;
    if (const auto dragged = std::exchange(_dragged, nullptr)) dragged->OnDragEnd();
    if (const auto pressed = std::exchange(_pressed, nullptr)) pressed->OnRelease(tapped);
}

} // namespace Orvak::Ui
