/*
 * Declares a menu row's view and a controller that forwards its tap to the factory stack.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

class HomeAccountSettingsSectionController final {
public:
    explicit HomeAccountSettingsSectionController(ArcadeFactoryStack& stack) : _stack(stack) {}

    void OpenAccountPanel() const { _stack.OpenAccountPanel(); }

private:
    ArcadeFactoryStack& _stack;
};

class HomeAccountSettingsSection final : public ControllerView<HomeAccountSettingsSectionController> {
public:
    // The result of Rebind() can be ignored here, because no bindings follow it.
    void Setup(std::shared_ptr<HomeAccountSettingsSectionController> controller) { Rebind(std::move(controller)); }

private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
