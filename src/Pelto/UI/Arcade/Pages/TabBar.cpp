/*
 * Draws the tabs and slides a mark to the active one. A tap goes to the tab's controller, comes
 * back through the bar's controller as new active data, and only then moves the mark.
 * MoveIndicator just notes the target and the start, while Update does the moving each frame. Each
 * tab binds its own icon, dot and visibility.
 */
#include "Pelto/UI/Arcade/Pages/TabBar.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/UI/Animation/Easing.h"
#include "Pelto/UI/Helpers/IconProvider.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void Tab::Build() {
    const Ui::Node dot = Ui::Shape{.style = {.color = PeltoSwatch::BrandPink, .radius = Theme::Round}}.Size(9);
    Ui::Build(*this, Ui::Box{.children = {
                                 Ui::Box{.children =
                                             {
                                                 Ui::Image{.ref = &_icon}.Size(28).Anchor(Ui::At::Center),
                                                 dot.Anchor(Ui::At::Center, {16, 12}).Ref(&_indicator),
                                             }}
                                     .Ref(&_contents)
                                     .OnTap(Call(&TabController::TabTapped)),
                             }});
}

void Tab::Setup(std::shared_ptr<TabController> controller) {
    // The null test comes first, so a missing controller leaves the tab as it was.
    if (!controller || !Rebind(std::move(controller))) return;
    _contents->SetName(Controller().Data().TabType + "Tab");
    _indicator->SetName(Controller().Data().TabType + "Dot");

    // A hidden tab gives up its share of the row as well: with grow at 0 the remaining tabs spread
    // over the width. Only its contents are switched off, not the tab itself.
    Watch(Controller().ShowTab(), [this](bool shown) {
        _contents->SetActive(shown);
        Owner().Element()->Place().grow = shown ? 1 : 0;
    });
    BindActive(_indicator, Controller().ShowIndicator());
    BindColor(_icon, Controller().IsActive().Map([](TabActivity tab) {
        return tab.isActive ? PeltoSwatch::GreyWhite : PeltoSwatch::Lighten30;
    }));
    Bind(_icon, Controller().TabSpriteName().Map(IconProvider::GetIcon));
}

void TabBar::Build() {
    Ui::Build(*this, Ui::Box{.children =
                                 {
                                     Ui::Shape{.style = {.color = Theme::Accent, .radius = Theme::Round}}
                                         .Size(60, 42)
                                         .Anchor(Ui::At::Center)
                                         .Ref(&_indicator)
                                         .Named("TabIndicator"),
                                     _tabs.In(Ui::Row{.align = Ui::Align::Stretch}),
                                 }}
                         .Height(Height));
}

void TabBar::Setup(std::shared_ptr<TabBarController> controller) {
    if (!Rebind(std::move(controller))) return;
    // Watched before the active tab, because MoveIndicator looks up its target among the cells
    // that Show makes.
    Watch(Controller().TabControllers(), [this](const TabBarController::Tabs& tabs) { _tabs.Show(tabs); });
    Watch(Controller().ActiveData(), [this](const TabBarController::ActiveTab& active) { MoveIndicator(active); });
}

void TabBar::MoveIndicator(const TabBarController::ActiveTab& active) {
    // No tab has been activated yet, so the mark stays where it is.
    if (!active.data) return;
    if (active.index >= Controller().TabControllers().Value().size())
        return OLog::Error("TabBar indicator out of bounds");
    _target = &_tabs[active.index];
    // Starts from where the mark is now, so a tap during a slide bends its course without a jump.
    _startX = _indicator->LocalPosition().x;
    // Starting at AnimateTime makes the ratio in Update 1, which puts the mark on the tab in the
    // next frame without a slide.
    _elapsed = active.animate ? 0 : AnimateTime;
}

void TabBar::Update() {
    if (!_target) return;
    // The tab's place is read anew each frame, because it shifts when other tabs appear.
    const float targetX = Owner().LocalToWorld().Inverse().Point(_target->Owner().Position()).x;
    // With AnimateTime at 0.25, an elapsed 0.125 gives a ratio of 0.5, which the easing turns into
    // about 0.97 of the way. Once the ratio is 1 the mark keeps following its tab, so Update never
    // stops while there is a target.
    _indicator->SetLocalPosition({Lerp(_startX, targetX, Easing::Quintic::Out(_elapsed / AnimateTime)), 0});
    // Advanced after the mark is placed, so a slide's first frame shows its start. The cap keeps
    // the ratio from passing 1.
    _elapsed = std::min(_elapsed + Engine::Time::Delta(), AnimateTime);
}

} // namespace Orvak::Pelto::UI::Arcade
