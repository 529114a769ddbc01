/*
 * Fits a canvas to the screen: the object's scale turns canvas units into pixels, and its element
 * is arranged around the screen's centre.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Element.h"

namespace Orvak::Ui {

Canvas& Canvas::Create(std::string name, int sortOrder, float scaleFactor) {
    auto& canvas = Engine::Object::Create(std::move(name)).Add<Canvas>(sortOrder);
    canvas.SetScaleFactor(scaleFactor);
    return canvas;
}

void Canvas::OnCreated() {
    Element::Of(Owner());
    Canvases::Current().Register(*this);
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0) return;
    _scaleFactor = factor;
    Owner().SetScale(factor);
}

Vec2 Canvas::Size() const {
    // A screen of 1170 by 2340 pixels at a factor of 2 gives 585 by 1170 units.
    return Engine::Screen::Current().size / _scaleFactor;
}

void Canvas::LayOut() {
    Owner().Element()->Arrange(Rect::Around(Engine::Screen::Current().Area().Center(), Size()));
}

} // namespace Orvak::Ui
