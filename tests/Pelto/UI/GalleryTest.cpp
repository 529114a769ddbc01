/*
 * Lays out one page with widgets of the theme and the engine, and uses it to show that a scripted
 * run is repeatable down to the pixel. The page is built by the driver's start hook, a script then
 * operates it, and the screen is captured as a picture. Comparing pictures from separate runs
 * needs no stored reference image.
 */
#include "Drive/Driver.h"
#include "Engine/Graphics/Picture.h"
#include "Engine/Ui/Canvas.h"
#include "Pelto/UI/Helpers/Scalers.h"
#include "Pelto/UI/Theme/Theme.h"

#include <gtest/gtest.h>

namespace Orvak::Pelto::UI {
namespace {

using Theme::ButtonKind;

/// Every widget of the engine and the theme on one page.
void BuildGallery() {
    // The page is first put together as a plain description and becomes live objects only when it
    // is appended to a canvas at the end. Several entries are deliberately awkward: mixed markup
    // that has to wrap, a byte that is never valid in UTF-8, and a caption too long for its half
    // of the row. They take the text code through its edge cases in each run.
    const Ui::Node
        page =
            Ui::Scroll{
                .padding = Theme::Gutter,
                .gap = Theme::Gap,
                .children =
                    {
                        Ui::Row{.children = {Theme::IconButton("Back", {}),
                                    Ui::Label{.text = "Gallery", .style = Theme::Title}.Grow(),
                                    Theme::Chip("NEW", Theme::Vip)}},
                        Theme::Card(Ui::Column{.gap = Theme::SmallGap,
                                        .children =
                                            {
                                                Theme::Figure(Theme::Emblem::Sats, nullptr, Theme::Display, "12,500"),
                                                Ui::Label{.text = "A text with <b>bold</b> and "
                                                                  "<color=#FEE154>coloured</color> words that wraps at "
                                                                  "the card's edge, and a bad byte: \xFF",
                                                    .style = Theme::Body},
                                            }},
                            PeltoSwatch::PurpleDark40, PeltoSwatch::IndigoDark70),
                        Theme::Card(
                            Ui::Row{.justify = Ui::Justify::SpaceBetween,
                                .children =
                                    {
                                        Theme::Figure(Theme::Emblem::Ticket, nullptr, Theme::Amount, "310"),
                                        Theme::Figure(Theme::Emblem::Bolt, nullptr, Theme::Amount, "25"),
                                        Theme::Figure(Theme::Emblem::Cube, nullptr, Theme::Amount, "1,200"),
                                        Theme::Figure(Theme::Emblem::Vip, nullptr, Theme::Amount, "VIP"),
                                    }}),
                        Theme::MenuRow({.icon = "Settings",
                            .title = "Settings",
                            .subtitle = "Sound, privacy and help",
                            .onTap = [] {}}),
                        Theme::Field({.placeholder = "Your name"}),
                        Ui::Slider{.value = 0.4f},
                        Ui::Row{.gap = Theme::Gap,
                            .children =
                                {
                                    Theme::Button({.text = "Claim"}).Grow(),
                                    Theme::Button({.text = "A caption that is too long", .kind = ButtonKind::Secondary})
                                        .Grow(),
                                }},
                        Ui::Row{.gap = Theme::Gap,
                            .children =
                                {
                                    Theme::Button({.text = "Buy", .kind = ButtonKind::Purchase, .small = true}),
                                    Theme::Button(
                                        {.text = "Share",
                                            .kind = ButtonKind::Premium,
                                            .small = true,
                                            .icon = Theme::Icon("Share", Theme::Ink, 16)}),
                                    Ui::Image{.sprite = Theme::Emblem::Logo, .fill = Engine::FillMethod::Clockwise}
                                        .Size(34)
                                        .Then(
                                            [](Engine::Object& object) {
                                                // The fill amount is set on the finished widget, so
                                                // it has to wait for this callback, which receives
                                                // the object once it exists. 0.7 clockwise leaves
                                                // 252 of 360 degrees visible.
                                                object.Get<Ui::ImageWidget>()->SetFillAmount(0.7f);
                                            }),
                                }},
                        Theme::Divider(),
                        Theme::EmptyState("Gift", "No prizes yet", "Play levels to earn tickets for the daily draw."),
                        Theme::Button({.text = "The end", .kind = ButtonKind::Danger}),
                    },
            };
    // The canvas comes first because the page needs an owner to be appended to. The backdrop is
    // added to the page's root, so it lies behind all the widgets.
    Ui::Append(
        LogicalPixelsCanvasScaler::CreateCanvas("Gallery", 0).Owner(), page.Background({.color = Theme::Backdrop}));
}

// Each call starts a driver with an application of its own, so nothing typed or scrolled in one
// run carries over to the next. The picture is returned by value and outlives both.
Engine::Picture PictureAfter(std::string_view script) {
    Drive::Driver driver({.host = {.start = BuildGallery}});
    // The gallery has been handed over as the start hook, so the script finds its widgets by their
    // visible text.
    driver.Run(script);
    return driver.Application().CaptureScreen(0.25f);
}

TEST(GalleryTest, TheSameScriptGivesTheSamePictureAndAnotherDoesNot) {
    // The tap finds the field by its placeholder and gives it the focus. The expectation inside
    // the script makes sure the typing really arrived, as two runs that both ignored the input
    // would also look alike. The final line break lets another command be appended.
    const std::string script = "tap \"Your name\"\ntype \"Ada\"\nexpect \"Ada\"\n";
    const Engine::Picture picture = PictureAfter(script);
    // The second run starts from nothing, so anything that depends on real time, on unseeded
    // randomness or on leftover state would make the pictures differ.
    EXPECT_TRUE(picture == PictureAfter(script));
    // One more typed letter has to change the result. This guards the comparison above, which
    // would also hold if the pictures were blank or equality were always true.
    EXPECT_FALSE(picture == PictureAfter(script + "type \"m\""));
}

} // namespace
} // namespace Orvak::Pelto::UI
