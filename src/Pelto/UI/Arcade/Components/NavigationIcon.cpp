/*
 * Draws a menu icon that morphs into a cross by moving, scaling and turning four bars.
 */
#include "Pelto/UI/Arcade/Components/NavigationIcon.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

constexpr float BarDistance = 5;

// At `remaining` 1 the bar sits at `y` in full; at 0 it has shrunk into the centre and is
// transparent.
void Fold(Engine::Object& bar, float y, float remaining) {
    bar.SetLocalPosition({0, y * remaining});
    bar.SetScale(remaining);
    bar.Element()->SetOpacity(remaining);
}

} // namespace

void NavigationIcon::Build() {
    const Ui::Node bar = Ui::Shape{.style = {.color = Theme::Ink, .radius = 1}}.Size(18, 2).Anchor(Ui::At::Center);
    // The two middle bars lie on top of each other at first and look like one.
    const Ui::Nodes bars{bar.Ref(&_top), bar.Ref(&_firstMiddle), bar.Ref(&_secondMiddle), bar.Ref(&_bottom)};
    Ui::Build(*this, Ui::Box{.children = bars}.Size(Theme::IconSize));
    SetProgress(0);
}

void NavigationIcon::SetProgress(float progress) {
    // At progress 0.5 the outer bars are 2.5 from the centre at half size, and the middle ones are
    // turned by 22.5 degrees each way.
    Fold(*_top, BarDistance, 1 - progress);
    Fold(*_bottom, -BarDistance, 1 - progress);
    _firstMiddle->SetRotation(-45 * progress);
    _secondMiddle->SetRotation(45 * progress);
}

} // namespace Orvak::Pelto::UI::Arcade
