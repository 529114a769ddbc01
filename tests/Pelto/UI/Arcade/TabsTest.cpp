/*
 * Drives a bar of three tabs and the fading page of the first one in a real scene, a few frames at
 * a time. The fixture wires each fake page to a tab controller, hands the controllers to the bar,
 * and lets the page behaviour follow the first tab's active state. Tests tap a tab by its name
 * plus "Tab", step frames, then read opacity, indicator position or the calls the fake page
 * recorded.
 */
#include "Pelto/UI/Arcade/Pages/TabBar.h"
#include "Pelto/UI/Arcade/Pages/TabPageStack.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

struct FakePage final : TabPageControllerBase {
    PageType Type() const override { return PageType::Daily; }
    std::string PageName() const override { return "page"; }
    IObservable<bool> ShowTab() const override { return shown; }
    IObservable<bool> ShowIndicator() override { return Observable::Just(false); }
    void SetActive(bool isActive) override { changes.push_back(isActive); }

    Variable<bool> shown{true};
    // Holds one entry per call, so a needless repeated activation shows up as an extra element.
    std::vector<bool> changes;
};

class TabsTest : public Testing::SceneFixture {
protected:
    TabsTest() {
        TabBarController::Tabs tabs;
        for (const char* type : {"A", "B", "C"}) {
            _pages.push_back(std::make_shared<FakePage>());
            tabs.push_back(std::make_shared<TabController>(TabData{type, "icon_user", _pages.back()}));
        }
        _bar = std::make_shared<TabBarController>(tabs);
        // This already records the first `true` in the first page's changes, ahead of any tap.
        _bar->SetActiveTab(tabs[0]->Data(), false);

        Engine::Handle<TabBar> view;
        Show(Ui::Box{.children = {Ui::Embed(&_firstPage), Ui::Embed(&view).Dock(Ui::At::Bottom)}}.Fill());
        view->Setup(_bar);
        _firstPage->Setup(tabs[0]->IsActive());
        Step(2);
    }

    void TapTab(const std::string& type) { Tap(RectOf(type + "Tab").Center()); }
    static float IndicatorOffsetFrom(const std::string& type) {
        return RectOf("TabIndicator").Center().x - RectOf(type + "Tab").Center().x;
    }
    [[nodiscard]] float FirstPageOpacity() const {
        // Inactive contents count as opacity 0, so a page that is switched off and one that is
        // fully faded compare alike.
        return _firstPage->Contents().IsActive() ? _firstPage->Owner().Element()->Opacity() : 0;
    }

    std::vector<std::shared_ptr<FakePage>> _pages;
    std::shared_ptr<TabBarController> _bar;
    Engine::Handle<TabPageBehaviour> _firstPage;
};

TEST_F(TabsTest, APageIsGoneHalfWayAndAppearsOnlyInTheSecondHalf) {
    TapTab("B");
    Step(8);
    EXPECT_FALSE(_firstPage->Contents().IsActive());

    TapTab("A");
    Step(5);
    EXPECT_EQ(FirstPageOpacity(), 0);
    Step(11);
    EXPECT_EQ(FirstPageOpacity(), 1);

    TapTab("A");
    EXPECT_EQ(FirstPageOpacity(), 1);
    // The constructor gives true, tapping B false and tapping A true; tapping A again while it is
    // active adds nothing.
    EXPECT_EQ(_pages[0]->changes, (std::vector{true, false, true}));
}

TEST_F(TabsTest, APageThatIsTakenBackWhileFadingOutStays) {
    TapTab("B");
    TapTab("A");
    Step(30);
    EXPECT_EQ(FirstPageOpacity(), 1);
}

TEST_F(TabsTest, TheIndicatorArrivesAfterALongFrameAndFollowsItsTab) {
    TapTab("C");
    // One frame of a whole second, unlike the fixture's short steps: an animation that overshoots
    // on a large time step would miss the tab.
    Engine::Application::Current().Step(1);
    Step();
    EXPECT_NEAR(IndicatorOffsetFrom("C"), 0, 0.5);

    // With B hidden, the two tabs left are 200 wide each, so C moves without a tap and the
    // indicator has to move with it.
    _pages[1]->shown.SetValue(false);
    Step(2);
    EXPECT_EQ(RectOf("CTab").width, 200);
    EXPECT_NEAR(IndicatorOffsetFrom("C"), 0, 0.5);
}

} // namespace
} // namespace Orvak::Pelto::UI::Arcade
