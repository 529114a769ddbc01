/*
 * Lays out small trees on a screen of 400 by 800 and compares the resulting rectangles. One table
 * covers the containers and the settings of their children; the other tests change a tree that is
 * already on screen and step a frame so that the layout catches up. Elements are looked up by
 * name, so the element to be measured carries a name of its own within its tree.
 */
#include "support/SceneFixture.h"

namespace Orvak::Ui {
namespace {

using LayoutTest = Testing::SceneFixture;

Node Block(std::string name, float width, float height) {
    return Box{}.Size(width, height).Named(std::move(name));
}

TEST_F(LayoutTest, PlacesChildrenAsEachContainerSays) {
    const Node a = Box{}.Named("A");
    const Node fixed = Block("A", 40, 20);
    const Node other = Block("B", 100, 50);
    const struct {
        const char* what;
        Node node;
        // Left, bottom, width and height, with y growing upward. In the grid, two columns with a
        // gap of 20 are (400 - 20) / 2 = 190 wide; an aspect of 2 makes the height 95, and below a
        // row of 50 and the gap the bottom is 800 - 50 - 20 - 95 = 635.
        Rect expected;
    } cases[] = {
        {"a column stretches", Column{.padding = 10, .gap = 5, .children = {other, a.Height(30)}}, {10, 705, 380, 30}},
        {"growing fills the rest", Column{.children = {a.Grow(), other}}, {0, 50, 400, 750}},
        {"by weight", Row{.align = Align::Stretch, .children = {other, Spacer(), a.Grow(2)}}, {200, 0, 200, 800}},
        {"a row centres", Row{.justify = Justify::SpaceBetween, .children = {other, fixed}}, {360, 390, 40, 20}},
        {"the hidden take no room", Row{.gap = 9, .children = {other.Hidden(), fixed}}, {0, 390, 40, 20}},
        {"nor the emptied a gap", Column{.gap = 9, .children = {Box{.children = {other.Hidden()}}, a.Height(20)}},
            {0, 780, 400, 20}},
        {"a grid wraps", Grid{.columns = 2, .gap = 20, .children = {other, other, a.Aspect(2)}}, {0, 635, 190, 95}},
        {"a limit centres", Column{.children = {a.Height(10).MaxWidth(100)}}, {150, 790, 100, 10}},
        {"an anchor ignores padding", Box{.padding = 50, .children = {fixed.Anchor(At::TopRight, {-4, 0})}},
            {356, 780, 40, 20}},
        {"docked with a margin", Box{.children = {a.Height(60).Margin(10).Dock(At::Bottom)}}, {10, 10, 380, 60}},
        {"a scroll view gives way", Column{.children = {Scroll{.children = {Space(2000)}}.Named("A"), other}},
            {0, 50, 400, 750}},
    };
    for (const auto& [what, node, expected] : cases) {
        Engine::Object& root = Show(node);
        EXPECT_EQ(RectOf("A"), expected) << what;
        // The next case names its element "A" too, so this tree has to be gone before RectOf looks
        // again.
        root.Parent()->Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ALongerTextWrapsBesideAShortOneAndPushesWhatFollows) {
    LabelRef title;
    Show(Column{
        .children =
            {
                Row{.children = {Label{.ref = &title, .text = "Hi", .style = {.size = 20}}.Named("Title"),
                        Label{.text = "1,000", .style = {.size = 20}}.Named("Amount")}},
                Block("Below", 10, 10),
            },
    });
    const Rect amount = RectOf("Amount");
    const float below = RectOf("Below").y;

    title->SetText("A title that is far too long for one line beside the amount");
    Step();
    EXPECT_NEAR(Distance(RectOf("Amount").Size(), amount.Size()), 0, 0.001);
    EXPECT_LE(RectOf("Amount").Max().x, 400);
    // The amount is one line high, so a drop by its height means that the title now takes exactly
    // two lines.
    EXPECT_FLOAT_EQ(RectOf("Below").y, below - amount.height);
}

TEST_F(LayoutTest, WhatChangedWhileHiddenIsLaidOutWhenShown) {
    ElementRef inner;
    ObjectRef card;
    Show(Column{
        .children = {Column{.children = {Block("Inner", 10, 10).Ref(&inner)}}.Ref(&card), Block("Below", 10, 10)}});
    card->SetActive(false);
    Step();
    // This change falls while the card is inactive and must not be lost: once shown, 800 - 100 -
    // 10 puts the block below at 690, where the old height would give 780.
    inner->Place().height = 100;
    Step();
    card->SetActive(true);
    Step();
    EXPECT_EQ(RectOf("Below").y, 690);
}

} // namespace
} // namespace Orvak::Ui
