/*
 * Gives views their binding helpers, each of which subscribes a small setter and files it under
 * the view's _bindings. OnCreated ties that group to the object's RxBehaviour, so the bindings
 * pause, resume and end with the object.
 */
#include "Pelto/UI/Binding/View.h"

#include "Pelto/UI/Binding/RxBehaviour.h"

namespace Orvak::Pelto::UI {

void View::OnCreated() {
    Ui::Element::Of(Owner());
    // The groups are joined before Build, so that anything Build binds already follows the
    // object's state.
    _bindings.AddTo(WidgetExtensions::GetOrCreateRxBehaviour(Owner()).Group());
    Build();
}

void View::Bind(const Ui::LabelRef& label, const IObservable<std::string>& text) {
    WidgetExtensions::SubscribeToTextLabel(text, label).AddTo(_bindings);
}

void View::Bind(const Ui::InputRef& input, const IObservable<std::string>& text) {
    WidgetExtensions::SubscribeToInputField(text, input).AddTo(_bindings);
}

void View::Bind(const Ui::ImageRef& image, const IObservable<Engine::Sprite>& sprite) {
    WidgetExtensions::SubscribeToImage(sprite, image).AddTo(_bindings);
}

// The graphic is looked up once, at binding, so the part must have it by then.
void View::BindColor(const Part& part, const IObservable<Color>& color) {
    Watch(
        color, [graphic = Engine::Handle(part.object->Get<Ui::Graphic>())](Color value) { graphic->SetColor(value); });
}

// The callback copies the object's ref, because `part` is often a temporary that ends with the
// call.
void View::BindActive(const Part& part, const IObservable<bool>& active) {
    Watch(active, [object = part.object](bool value) { object->SetActive(value); });
}

void View::BindInactive(const Part& part, const IObservable<bool>& inactive) {
    BindActive(part, inactive.Map([](bool value) { return !value; }));
}

void View::BindOpacity(const Part& part, const IObservable<float>& opacity) {
    Watch(opacity, [object = part.object](float value) { Ui::Element::Of(*object).SetOpacity(value); });
}

void View::BindScale(const Part& part, const IObservable<float>& scale) {
    Watch(scale, [object = part.object](float value) { object->SetScale(value); });
}

// The control is looked up anew for each value, unlike the graphic in BindColor, so one added
// after binding is found as well.
void View::BindInteractable(const Part& part, const IObservable<bool>& interactable) {
    Watch(interactable, [object = part.object](bool value) {
        if (auto* control = object->Get<Ui::Control>()) {
            control->SetInteractable(value);
        } else {
            Ui::Element::Of(*object).SetInteractable(value);
        }
    });
}

} // namespace Orvak::Pelto::UI
