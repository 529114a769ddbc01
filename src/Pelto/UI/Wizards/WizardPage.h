#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

class WizardPageControllerBase;

/// Fades the page that it is on, runs its animation, and destroys it when its controller says so.
class WizardPageBehaviour final : public ControllerView<WizardPageControllerBase> {
public:
    void Setup(std::shared_ptr<WizardPageControllerBase> controller);

private:
    void Update() override;
};

/// A screen-filling page: `content` in a panel's width within the safe area, and `backdrop` behind it.
Ui::Node WizardPageFrame(const Ui::Node& content, const Ui::Node& backdrop = {});

/// The base of a page's view, whose `Build` describes a `WizardPageFrame`.
template <class C>
class WizardPage : public ControllerView<C> {
public:
    void Setup(std::shared_ptr<C> controller) {
        if (!this->Rebind(controller)) return;
        this->Owner().template GetOrAdd<WizardPageBehaviour>().Setup(std::move(controller));
        BindPage();
    }

private:
    virtual void BindPage() {}
};

} // namespace Orvak::Pelto::UI
