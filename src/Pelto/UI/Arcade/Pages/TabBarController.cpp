/*
 * Keeps one tab active and tells the views about it. Taps on any tab lead to SetActiveTab, which
 * updates the tabs, their pages and the two values that TabBar and TabPageStack watch.
 */
#include "Pelto/UI/Arcade/Pages/TabBarController.h"

#include <algorithm>

namespace Orvak::Pelto::UI::Arcade {

void TabController::SetActive(bool isActive, bool animate) {
    // Compares the state alone, so a different `animate` neither publishes again nor calls the
    // page twice.
    if (isActive == _isActive.Value().isActive) return;
    _isActive.SetValue({isActive, animate});
    _data.PageController->SetActive(isActive);
}

TabBarController::TabBarController(Tabs tabControllers) : _tabControllers(std::move(tabControllers)) {
    for (const auto& tab : _tabControllers.Value()) {
        tab->TabTrigger()
            .Subscribe([this](const TabData& data) { SetActiveTab(data, true); })
            .AddTo(_subscriptionGroup);
    }
}

std::string TabBarController::ActivePageName() const {
    const auto& tab = _activeTabController.Value();
    return tab ? tab->PageName() : std::string();
}

// Takes `data` by value, because RefreshActiveTab passes the contents of _activeData, which are
// overwritten here.
void TabBarController::SetActiveTab(TabData data, bool animate) {
    const Tabs& tabs = _tabControllers.Value();
    const auto matches = [&](const std::shared_ptr<TabController>& tab) { return tab->Data().TabType == data.TabType; };
    const auto found = std::ranges::find_if(tabs, matches);

    // Set before the tabs change, so that TabPageStack can create the page while it is still
    // inactive and then let it fade in.
    if (found != tabs.end()) _activeTabController.SetValue(*found);
    for (const auto& tab : tabs) tab->SetActive(matches(tab), animate);
    if (found != tabs.end()) _activeData.SetValue({static_cast<std::size_t>(found - tabs.begin()), data, animate});
}

void TabBarController::RefreshActiveTab() {
    // Does nothing before the first activation, when there is no data.
    if (const auto& data = _activeData.Value().data) SetActiveTab(*data, false);
}

} // namespace Orvak::Pelto::UI::Arcade
