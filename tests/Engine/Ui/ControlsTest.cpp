/*
 * Sends touches, keys and wheel turns to single controls and checks what they report. Each test
 * shows a small tree, acts on it in screen units (400 wide, 800 high, y growing upward) and reads
 * a ref or the values a callback recorded. The tests of tapping share one counter.
 */
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Ui {
namespace {

class ControlsTest : public Testing::SceneFixture {
protected:
    Node Counted() {
        return Box{}.OnTap([this] { ++taps; });
    }

    int taps = 0;
};

TEST_F(ControlsTest, OnlyAnUncoveredInteractableButtonIsTapped) {
    ElementRef group;
    ElementRef cover;
    // Opacity 0 hides the cover from sight but not from touches, so it still takes the tap.
    Show(Box{}.BlocksTouches().Opacity(0).Ref(&cover), 1);
    Show(Box{.children = {Counted()}}.Ref(&group));
    Tap({50, 50});
    EXPECT_EQ(taps, 0);

    cover->SetBlocksInput(false);
    Tap({50, 50});
    EXPECT_EQ(taps, 1);

    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsCoastsAndStopsAtTheEnd) {
    ScrollRef scroll;
    Show(Scroll{.ref = &scroll, .children = {Counted().Height(1200)}});
    Send({Kind::PointerDown, {200, 100}});
    for (int y = 130; y <= 250; y += 30) Send({Kind::PointerMove, {200, static_cast<float>(y)}});
    EXPECT_FLOAT_EQ(scroll->Offset(), 150);
    Send({Kind::PointerUp, {200, 250}});
    Step(180);
    EXPECT_EQ(taps, 0);
    // Content of 1200 in a view of 800 ends the coasting at 400.
    EXPECT_FLOAT_EQ(scroll->Offset(), 400);

    Send({Kind::Wheel, {200, 100}, {0, 100}});
    Step(60);
    EXPECT_NEAR(scroll->Offset(), 0, 0.01);
}

TEST_F(ControlsTest, WhatIsScrolledOutOfSightCannotBeTapped) {
    Show(Column{.children = {Scroll{.children = {Counted().Height(800)}}.Height(100)}});
    // The view spans y 700 to 800, though its child reaches down to 0.
    Tap({200, 400});
    EXPECT_EQ(taps, 0);
    Tap({200, 750});
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndReportsOnlyThePlayersChanges) {
    InputRef input;
    std::vector<std::string> changes;
    Show(Input{.ref = &input, .maxLength = 5, .onChanged = [&](const std::string& text) { changes.push_back(text); }});
    input->SetText("aé");
    Tap({390, 400});
    Send({Kind::Left});
    // The newline is dropped and "aé" leaves room for three of five characters, so x, y and z go
    // in before the é.
    Send({.kind = Kind::Text, .text = "x\nyzzy"});
    Send({Kind::End});
    Send({Kind::Backspace});
    EXPECT_THAT(changes, testing::ElementsAre("axyzé", "axyz"));
}

TEST_F(ControlsTest, ASliderSnapsAndStaysInItsRange) {
    std::vector<float> values;
    Show(Slider{.max = 4, .wholeNumbers = true, .onChanged = [&](float value) { values.push_back(value); }});
    // 210 of 400 is about 2.1 on a scale to 4 and snaps to 2.
    Send({Kind::PointerDown, {210, 400}});
    Send({Kind::PointerMove, {900, 400}});
    EXPECT_THAT(values, testing::ElementsAre(2, 4));
}

} // namespace
} // namespace Orvak::Ui
