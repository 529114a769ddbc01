/*
 * Connects observables to widgets, forwarding each value to a widget ref that the callback holds
 * by copy. The caller has to put the returned subscription in a group, as View does with its
 * bindings.
 */
#include "Pelto/UI/Binding/RxBehaviour.h"

namespace Orvak::Pelto::WidgetExtensions {

Subscription SubscribeToImage(const IObservable<Engine::Sprite>& parent, const Ui::ImageRef& image) {
    return parent.Subscribe([image](const Engine::Sprite& sprite) { image->SetSprite(sprite); });
}

Subscription SubscribeToTextLabel(const IObservable<std::string>& parent, const Ui::LabelRef& textLabel) {
    return parent.Subscribe([textLabel](const std::string& text) { textLabel->SetText(text); });
}

Subscription SubscribeToInputField(const IObservable<std::string>& parent, const Ui::InputRef& inputField) {
    return parent.Subscribe([inputField](const std::string& text) { inputField->SetText(text); });
}

// An object has one such component, so all who ask for it share its group.
RxBehaviour& GetOrCreateRxBehaviour(Engine::Object& object) {
    return object.GetOrAdd<RxBehaviour>();
}

} // namespace Orvak::Pelto::WidgetExtensions
