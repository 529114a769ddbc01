#pragma once

#include "Pelto/UI/Arcade/Headers/ComponentControllers.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class HeaderControllerBase;

/// Builds the views of any kind of header in `container`.
void CreateHeader(const std::shared_ptr<HeaderControllerBase>& controller, Engine::Object& container);

/// A back button, a title in the middle, and `trailing`, if any, at the right.
Ui::Node HeaderBar(std::function<void()> onBack, const Ui::Node& title, const Ui::Node& trailing = {});
Ui::Node HeaderTitle(std::string text, Ui::LabelRef* ref = nullptr);
/// A balance, for the right of the bar.
Ui::Node HeaderPill(std::string_view emblem, Ui::LabelRef* amount, std::function<void()> onTap);

/// The base of a header component's view. `Build` calls `BuildBar`, and `BindContents` binds what it built.
template <class C>
class HeaderComponent : public ControllerView<C> {
public:
    void Setup(std::shared_ptr<C> controller) {
        if (!this->Rebind(std::move(controller))) return;
        this->BindOpacity(Ui::ObjectRef(&this->Owner()), this->Controller().Fader().Fade());
        BindContents();
    }

protected:
    void BuildBar(const Ui::Node& title, const Ui::Node& trailing = {}) {
        Ui::Build(*this, HeaderBar(this->Call(&C::NavigateBack), title, trailing));
    }

    virtual void BindContents() {}
};

class StandardHeaderComponent final : public HeaderComponent<StandardHeaderComponentController> {
private:
    void Build() override { BuildBar(HeaderTitle({}, &_titleLabel)); }
    void BindContents() override { Bind(_titleLabel, Controller().Title()); }

    Ui::LabelRef _titleLabel;
};

} // namespace Orvak::Pelto::UI::Arcade
