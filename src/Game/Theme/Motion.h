#pragma once

#include <functional>

namespace Orvak::Engine {
class Object;
}

namespace Orvak::Ui {
class LabelWidget;
}

/// Small animations that give an element life, as in `node.Then(Motion::Pulse())`. Times are in seconds. Two that
/// change the same property need an object each.
namespace Orvak::Velmora::Motion {

using Step = std::function<void(Engine::Object&)>;

/// Grows from nothing, a little too far, and settles.
Step PopIn(float delay = 0);

/// Lets the label run up from 0 to `value`.
void CountUp(Ui::LabelWidget& label, int value);

// These go on for ever.
Step Pulse(float scale = 1.05f, float period = 1.4f);
Step Bob(float height = 6, float period = 2.4f);
/// To either side of upright, about the element's pivot.
Step Sway(float degrees = 6, float period = 2.4f);
/// Clockwise.
Step Spin(float period);

} // namespace Orvak::Velmora::Motion

namespace Orvak::Tessarin {
namespace Motion = Velmora::Motion;
}
