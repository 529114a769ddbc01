/*
 * Declares the views of one tab and of the whole bar. The bar keeps one cell per tab controller
 * and the state of the slide: where it began, how long it has run and which cell it heads for.
 */
#pragma once

#include "Pelto/UI/Arcade/Pages/TabBarController.h"
#include "Pelto/UI/Binding/CellList.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class Tab final : public ControllerView<TabController> {
public:
    void Setup(std::shared_ptr<TabController> controller);

private:
    void Build() override;

    Ui::ObjectRef _contents;
    Ui::ImageRef _icon;
    Ui::ObjectRef _indicator;
};

/// A row of tabs, with a mark that slides to the active one.
class TabBar final : public ControllerView<TabBarController> {
public:
    static constexpr float Height = 56;
    static constexpr float AnimateTime = 0.25f;

    void Setup(std::shared_ptr<TabBarController> controller);

private:
    void Build() override;
    void Update() override;
    void MoveIndicator(const TabBarController::ActiveTab& active);

    CellList<Tab> _tabs;
    Ui::ObjectRef _indicator;
    // Empty until a tab has been active, and Update does nothing until then.
    Engine::Handle<Tab> _target;
    float _startX = 0;
    // Begins at the end of a slide, so that none is under way.
    float _elapsed = AnimateTime;
};

} // namespace Orvak::Pelto::UI::Arcade
