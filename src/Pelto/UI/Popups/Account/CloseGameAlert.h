#pragma once

#include <string>

namespace Orvak::Pelto::UI::Popups {

class PopupsStack;

/// An alert whose only way out ends the run, for when the player has left the account. Play must not go on unsaved,
/// so the back key quits as the button does.
void ShowCloseGameAlert(PopupsStack& stack, std::string title, std::string description, std::string buttonTitle);

} // namespace Orvak::Pelto::UI::Popups
