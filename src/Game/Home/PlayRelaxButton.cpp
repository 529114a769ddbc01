/*
 * Shows the relax button in its locked or open form and routes its taps. The form is chosen once,
 * on creation, from the remote unlock level and the player's next level, while a tap tests the
 * lock afresh.
 */
#include "Game/Home/PlayRelaxButton.h"

#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Home/HomeScreen.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {
namespace {

constexpr Color InactiveFontColor = Color::Rgb(0xE4E0EC);

// The negative gap pulls the level text 8 units up over the picture of the lock.
Ui::Node Padlock(int level) {
    return Ui::Column{
        .gap = -8,
        .children =
            {
                Theme::Picture("Icons/Lock", 36),
                Theme::Text("Lv " + std::to_string(level), Theme::Outlined(14)),
            },
    }
        .Anchor(Ui::At::TopLeft, {-8, 28})
        .Named("Padlock");
}

} // namespace

int PlayRelaxButton::GetVelmoraMinLevelToUnlockRelax() {
    return static_cast<int>(RemoteValues::RelaxUnlockLevel.Get());
}

// The unlock level itself must be won. With an unlock level of 10, a player whose next level is 10
// is still locked out, and one whose next level is 11 gets in.
bool PlayRelaxButton::IsLocked() {
    return GetVelmoraMinLevelToUnlockRelax() >= GameDataControl::Instance().NextLevel();
}

// `text` and `icon` are filled by `Ui::Build`, so they can be used only after it.
void PlayRelaxButton::OnCreated() {
    Ui::LabelRef text;
    Ui::ImageRef icon;
    Ui::Build(*this, Theme::Button({
                                       .text = GameText("home.relax"),
                                       .color = IsLocked() ? "Grey" : "Pink",
                                       .icon = IsLocked() ? "" : "Icons/Relax",
                                       .height = 58,
                                       .onTap = [this] { OnClick(); },
                                       .label = &text,
                                       .iconImage = &icon,
                                   })
                         .Named("RelaxButton"));
    if (IsLocked()) {
        text->SetColor(InactiveFontColor);
        Ui::Append(Owner(), Padlock(GetVelmoraMinLevelToUnlockRelax()));
    } else {
        // `Sway` returns a function on an object. It is called directly here because the button is
        // already built.
        Motion::Sway(10)(icon->Owner());
    }
}

void PlayRelaxButton::OnClick() {
    if (IsLocked()) return _homeScreen.OpenRelaxLockedPopup();
    _homeScreen.OpenStartRelaxPopup();
}

} // namespace Orvak::Velmora
