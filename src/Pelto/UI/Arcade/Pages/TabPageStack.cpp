/*
 * Creates a tab's page when it is first shown and fades pages in and out. Each page follows its
 * own tab's activity, so the stack only has to create it. The leaving page uses the first half of
 * AnimateTime and the arriving one the second.
 */
#include "Pelto/UI/Arcade/Pages/TabPageStack.h"

#include "Engine/Scene/Time.h"

namespace Orvak::Pelto::UI::Arcade {

void TabPageBehaviour::Build() {
    Ui::Build(*this, Ui::Box{.children = {Ui::Box{}.Ref(&_contents).Hidden()}}.Fill());
}

void TabPageBehaviour::Setup(const IObservable<TabActivity>& isActive) {
    Watch(isActive, [this](TabActivity tab) { SetPageActive(tab.isActive, tab.animate); });
}

void TabPageBehaviour::SetPageActive(bool isActive, bool animate) {
    // Settles at once if the contents are already in the wanted state. This includes a page called
    // back during its fade-out, as its contents are still on.
    if (!animate || _contents->IsActive() == isActive) return Settle(isActive);
    _fade = isActive ? Direction::In : Direction::Out;
    _elapsed = 0;
    // Needed in both directions: a leaving page must stay on until its fade is over.
    _contents->SetActive(true);
    Owner().Element()->SetOpacity(isActive ? 0 : 1);
}

void TabPageBehaviour::Update() {
    if (!_fade) return;
    constexpr float Half = AnimateTime / 2;
    _elapsed += Engine::Time::Delta();

    const bool fadesIn = _fade == Direction::In;
    // At a quarter of AnimateTime a leaving page is at 0.5. An arriving page is clamped to 0 until
    // Half and reaches 0.5 at three quarters.
    Owner().Element()->SetOpacity(Clamp01((fadesIn ? _elapsed - Half : Half - _elapsed) / Half));
    if (_elapsed >= (fadesIn ? AnimateTime : Half)) Settle(fadesIn);
}

void TabPageBehaviour::Settle(bool isActive) {
    _fade.reset();
    _contents->SetActive(isActive);
    Owner().Element()->SetOpacity(isActive ? 1 : 0);
}

void TabPageStack::Build() {
    Ui::Build(*this, Ui::Box{});
}

void TabPageStack::Setup(std::shared_ptr<TabBarController> controller) {
    if (!Rebind(std::move(controller))) return;
    Watch(Controller().ActiveTabController(), [this](const std::shared_ptr<TabController>& tab) {
        if (tab) ShowPage(*tab);
    });
}

void TabPageStack::ShowPage(const TabController& tab) {
    const auto& page = tab.Data().PageController;
    // One page per type. Later visits need nothing here, because the page was given its tab's
    // activity.
    if (std::ranges::find(_createdPages, page->Type()) != _createdPages.end()) return;
    _createdPages.push_back(page->Type());
    TabPagesFactory::CreatePage(page, tab.IsActive(), Owner());
}

} // namespace Orvak::Pelto::UI::Arcade
