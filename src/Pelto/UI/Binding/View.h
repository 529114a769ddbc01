#pragma once

#include "Engine/Ui/Ui.h"
#include "Pelto/Reactive/Reactive.h"

namespace Orvak::Pelto::UI {

/// A component that builds its own elements and binds them to observable values. Its bindings sleep while its object
/// is hidden, so a view never binds its own active state: its parent does.
class View : public Engine::Component {
protected:
    /// The object of a widget, of a child view, or an object itself.
    struct Part {
        Ui::ObjectRef object;

        Part(Ui::ObjectRef ref) : object(std::move(ref)) {}

        template <class T>
        Part(const Engine::Handle<T>& component) : object(&component->Owner()) {}
    };

    /// Called once, on creation; calls `Ui::Build`.
    virtual void Build() {}

    [[nodiscard]] SubscriptionGroup& Bindings() { return _bindings; }

    /// The callback may capture `this`.
    template <class T, class Callback>
    void Watch(const IObservable<T>& source, Callback callback) {
        source.Subscribe(std::move(callback)).AddTo(_bindings);
    }

    void Bind(const Ui::LabelRef& label, const IObservable<std::string>& text);
    void Bind(const Ui::InputRef& input, const IObservable<std::string>& text);
    void Bind(const Ui::ImageRef& image, const IObservable<Engine::Sprite>& sprite);
    /// The colour of the part's label, image or shape.
    void BindColor(const Part& part, const IObservable<Color>& color);
    void BindActive(const Part& part, const IObservable<bool>& active);
    void BindInactive(const Part& part, const IObservable<bool>& inactive);
    void BindOpacity(const Part& part, const IObservable<float>& opacity);
    void BindScale(const Part& part, const IObservable<float>& scale);
    /// Of the part's control if it has one, else of its whole subtree.
    void BindInteractable(const Part& part, const IObservable<bool>& interactable);

private:
    void OnCreated() final;

    SubscriptionGroup _bindings;
};

/// A view that co-owns its controller, which therefore outlives any call that closes the view.
template <class C, class Base = View>
class ControllerView : public Base {
public:
    using Base::Base;

    [[nodiscard]] bool HasController() const { return _controller != nullptr; }

protected:
    /// The first line of `Setup`. Ends the bindings to the previous controller, and tells whether there is a new one to
    /// bind: false for the same one again and for none.
    bool Rebind(std::shared_ptr<C> controller) {
        if (controller == _controller) return false;
        this->Bindings().Terminate();
        _controller = std::move(controller);
        return HasController();
    }

    [[nodiscard]] C& Controller() const {
        if (!_controller) throw std::logic_error("The view has not been set up.");
        return *_controller;
    }

    [[nodiscard]] const std::shared_ptr<C>& SharedController() const { return _controller; }

    /// An action for a button, as in `.onTap = Call(&PrizeCellController::ClaimTapped)`.
    template <class Method>
    [[nodiscard]] std::function<void()> Call(Method method) {
        return [this, method] {
            if (const std::shared_ptr<C> controller = _controller) std::invoke(method, *controller);
        };
    }

private:
    std::shared_ptr<C> _controller;
};

} // namespace Orvak::Pelto::UI
