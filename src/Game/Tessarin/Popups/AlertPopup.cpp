/*
 * Lays out a message box with a fox and a spinning bubble for waiting, and opens the message on
 * the current screen.
 */
#include "Game/Tessarin/Popups/AlertPopup.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Tessarin {

void AlertPopup::Show(std::string text) {
    // Without a current screen the text is dropped. SetText writes to the label that Layout binds,
    // so it has to wait for the callback, which receives the popup.
    if (BaseScreen* screen = BaseScreen::Current())
        screen->OpenPopup<AlertPopup>([text = std::move(text)](AlertPopup& popup) { popup.SetText(text); });
}

Ui::Node AlertPopup::Layout() {
    return Theme::Dialog({
        .title = GameText("alert.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::Picture("Fox/Portrait", 84).Then(Motion::Sway(4)),
                Theme::Text({}, Theme::Body, &_textLabel).MinHeight(44),
                Theme::Button({.text = GameText("alert.ok"), .onTap = Call(&Popup::Close)}).Width(150),
            },
    });
}

Ui::Node LoadingPopup::Layout() {
    return Theme::Picture("Boosters/RainbowBubble", 72).Then(Motion::Spin(1.5f));
}

} // namespace Orvak::Tessarin
