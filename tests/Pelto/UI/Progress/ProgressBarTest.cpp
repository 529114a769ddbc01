/*
 * Measures the fill of a progress bar, 300 wide and 20 high, as a progress controller is moved
 * from step to step. The fill starts as a 20-unit square and gains 280 units over the 16 steps, so
 * step 4 gives 20 + 70 = 90.
 */
#include "Pelto/UI/Progress/ProgressPanel.h"

#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/UI/Progress/ProgressController.h"
#include "support/SceneFixture.h"

namespace Orvak::Pelto::UI {
namespace {

class ProgressBarTest : public Testing::SceneFixture {
protected:
    ProgressBarTest() {
        Show(Ui::Embed(&_bar, 0.3f).Size(300, 20).Named("Bar"));
        _bar->Setup(_controller);
    }

    [[nodiscard]] static float FillWidth() { return RectOf("Fill").width; }

    /// Runs frames until the fill stops moving, and says how long that took.
    float Settle() {
        float seconds = 0;
        // Starting at -1, which no width equals, guarantees a first frame. The frame that finds
        // the fill at rest is counted too, hence the tolerance of two frames where the time is
        // checked.
        for (float last = -1; FillWidth() != last; seconds += 1.0f / 60) {
            last = FillWidth();
            Step();
        }
        return seconds;
    }

    // Has to stand before the controller, which is constructed from it.
    PeltoConfig _config;
    ProgressController _controller{_config};
    Engine::Handle<ProgressBar> _bar;
};

TEST_F(ProgressBarTest, TheFillIsAsWideAsItIsHighAtTheStartAndSpansTheBarAtTheEnd) {
    Settle();
    EXPECT_FLOAT_EQ(FillWidth(), 20);
    EXPECT_FLOAT_EQ(RectOf("Fill").height, 20);

    _controller.SetProgress(ProgressType::Complete);
    Settle();
    EXPECT_FLOAT_EQ(FillWidth(), 300);
}

TEST_F(ProgressBarTest, AJumpOfStepsIsCaughtUpAtTheBarsSpeed) {
    _controller.SetProgress(ProgressType::Tracking);
    Settle();
    EXPECT_FLOAT_EQ(FillWidth(), 20 + 280 * 4.0f / 16);

    // From 4 to 7 sixteenths the fill grows by 280 * 3 / 16 = 52.5 units, at 0.3 * 300 = 90 units a second.
    _controller.SetProgress(ProgressType::Initialize);
    EXPECT_NEAR(Settle(), 52.5f / 90, 2.0f / 60);
    EXPECT_FLOAT_EQ(FillWidth(), 20 + 280 * 7.0f / 16);
}

} // namespace
} // namespace Orvak::Pelto::UI
