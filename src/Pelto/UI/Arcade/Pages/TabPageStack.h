#pragma once

#include "Pelto/UI/Arcade/Pages/TabBarController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// Holds one page, which it fades out and in as its tab is left and activated. A page that is left is gone before the
/// next appears.
class TabPageBehaviour final : public View {
public:
    enum class Direction { In, Out };

    static constexpr float AnimateTime = 0.25f;

    /// The parent of the page's view; inactive while the page is hidden.
    [[nodiscard]] Engine::Object& Contents() const { return *_contents; }

    void Setup(const IObservable<TabActivity>& isActive);
    void SetPageActive(bool isActive, bool animate);

private:
    void Build() override;
    void Update() override;
    void Settle(bool isActive);

    Ui::ObjectRef _contents;
    std::optional<Direction> _fade;
    float _elapsed = 0;
};

/// Makes each page's view when its tab is first activated, and keeps it.
class TabPageStack final : public ControllerView<TabBarController> {
public:
    void Setup(std::shared_ptr<TabBarController> controller);

private:
    void Build() override;
    void ShowPage(const TabController& tab);

    std::vector<TabPageControllerBase::PageType> _createdPages;
};

namespace TabPagesFactory {
/// A missing or unknown controller is logged and shows nothing.
void CreatePage(const std::shared_ptr<TabPageControllerBase>& controller, const IObservable<TabActivity>& isActive,
    Engine::Object& container);
} // namespace TabPagesFactory

} // namespace Orvak::Pelto::UI::Arcade
