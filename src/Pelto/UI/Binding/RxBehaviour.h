#pragma once

#include "Engine/Ui/Ui.h"
#include "Pelto/Reactive/Reactive.h"

namespace Orvak::Pelto {

/// A subscription group that sleeps while its object is hidden and ends with it.
class RxBehaviour final : public Engine::Component {
public:
    [[nodiscard]] SubscriptionGroup& Group() { return _group; }

private:
    void OnEnabled() override { _group.Resume(); }
    void OnDisabled() override { _group.Pause(); }
    void OnDestroyed() override { _group.Terminate(); }

    SubscriptionGroup _group;
};

namespace WidgetExtensions {

Subscription SubscribeToImage(const IObservable<Engine::Sprite>& parent, const Ui::ImageRef& image);
Subscription SubscribeToTextLabel(const IObservable<std::string>& parent, const Ui::LabelRef& textLabel);
Subscription SubscribeToInputField(const IObservable<std::string>& parent, const Ui::InputRef& inputField);
RxBehaviour& GetOrCreateRxBehaviour(Engine::Object& object);

} // namespace WidgetExtensions

} // namespace Orvak::Pelto
