#pragma once

#include "Pelto/Reactive/Reactive.h"

#include <optional>
#include <string>

namespace Orvak::Pelto::UI::Arcade {

class TabPageControllerBase {
public:
    enum class PageType { Daily, Bodies, Screens, Themes, Account };

    virtual ~TabPageControllerBase() = default;

    [[nodiscard]] virtual PageType Type() const = 0;
    /// For the screen views of analytics.
    [[nodiscard]] virtual std::string PageName() const = 0;
    [[nodiscard]] virtual IObservable<bool> ShowTab() const = 0;
    /// Whether the tab wears a dot for something new.
    [[nodiscard]] virtual IObservable<bool> ShowIndicator() = 0;
    virtual void SetActive(bool isActive) = 0;
};

struct TabData {
    std::string TabType; ///< What tabs are matched by.
    std::string SpriteName;
    std::shared_ptr<TabPageControllerBase> PageController;
};

struct TabActivity {
    bool isActive = false;
    bool animate = false;
};

class TabController final {
public:
    explicit TabController(TabData data) : _data(std::move(data)) {}

    [[nodiscard]] const TabData& Data() const { return _data; }
    [[nodiscard]] std::string PageName() const { return _data.PageController->PageName(); }
    [[nodiscard]] IObservable<bool> ShowTab() const { return _data.PageController->ShowTab(); }
    [[nodiscard]] IObservable<bool> ShowIndicator() const { return _data.PageController->ShowIndicator(); }
    [[nodiscard]] IObservable<std::string> TabSpriteName() const { return Observable::Just(_data.SpriteName); }
    [[nodiscard]] IObservable<TabData> TabTrigger() const { return _tabTrigger; }
    [[nodiscard]] IReadableData<TabActivity> IsActive() const { return _isActive; }

    void TabTapped() { _tabTrigger.Emit(_data); }
    /// Does nothing if the tab is in that state already.
    void SetActive(bool isActive, bool animate);

private:
    TabData _data;
    PublishSubject<TabData> _tabTrigger;
    Variable<TabActivity> _isActive;
};

/// A panel's tabs, of which one is active. The owner activates the first before any view is bound.
class TabBarController final {
public:
    using Tabs = std::vector<std::shared_ptr<TabController>>;

    struct ActiveTab {
        std::size_t index = 0;
        std::optional<TabData> data;
        bool animate = false;
    };

    explicit TabBarController(Tabs tabControllers);

    [[nodiscard]] IReadableData<Tabs> TabControllers() const { return _tabControllers; }
    [[nodiscard]] IReadableData<ActiveTab> ActiveData() const { return _activeData; }
    [[nodiscard]] IReadableData<std::shared_ptr<TabController>> ActiveTabController() const {
        return _activeTabController;
    }
    [[nodiscard]] std::string ActivePageName() const;

    void SetActiveTab(TabData data, bool animate);
    /// Applies the active tab again, without animation.
    void RefreshActiveTab();

private:
    Variable<Tabs> _tabControllers;
    Variable<ActiveTab> _activeData;
    Variable<std::shared_ptr<TabController>> _activeTabController;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Arcade
