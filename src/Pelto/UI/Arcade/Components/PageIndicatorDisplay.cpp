/*
 * Shows page dots that follow a controller's page count and current index, redrawing them when
 * either changes.
 */
#include "Pelto/UI/Arcade/Components/PageIndicatorDisplay.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void PageIndicatorDisplayController::RefreshIndexes(int pageCount, int currentIndex) {
    _pageCount.SetValue(pageCount);
    _currentIndex.SetValue(currentIndex);
}

void PageIndicator::Build() {
    Ui::Build(*this, Ui::Shape{.style = {.color = Theme::Ink, .radius = Theme::Round}}.Size(8));
}

void PageIndicatorDisplay::Build() {
    Ui::Build(*this, _dots.In(Ui::Row{.gap = 8, .justify = Ui::Justify::Center}));
}

void PageIndicatorDisplay::Setup(const PageIndicatorDisplayController& controller) {
    // Drops the watch on an earlier controller, which would otherwise keep changing the dots.
    Bindings().Terminate();
    Watch(CombineLatest(controller.PageCount(), controller.CurrentIndex()), [this](int count, int current) {
        // A negative count is raised to 0 before the cast, which would turn it into a huge size.
        _dots.Show(static_cast<std::size_t>(std::max(count, 0)), [current](PageIndicator& dot, std::size_t index) {
            // Compares by value across signedness, so a current index of -1 matches no dot and all
            // stay dim.
            dot.SetAlpha(std::cmp_equal(index, current) ? 1 : 0.2f);
        });
    });
}

} // namespace Orvak::Pelto::UI::Arcade
