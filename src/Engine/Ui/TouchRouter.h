#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Handle.h"

namespace Orvak::Engine {
class Object;
struct WindowEvent;
} // namespace Orvak::Engine

namespace Orvak::Ui {

class Control;

/// Turns the finger, the wheel and the keys into calls on controls.
class TouchRouter final {
public:
    static TouchRouter& Current();

    void Route(const Engine::WindowEvent& event);

    /// Ends a press or a drag without a tap.
    void Cancel();

    void SetFocus(Control* control);

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void BeginDrag(Vec2 direction);
    void End(bool tapped);

    Engine::Handle<Engine::Object> _touched;
    Engine::Handle<Control> _pressed;
    Engine::Handle<Control> _dragged;
    Engine::Handle<Control> _focused;
    Vec2 _start;
    Vec2 _last;
};

} // namespace Orvak::Ui
