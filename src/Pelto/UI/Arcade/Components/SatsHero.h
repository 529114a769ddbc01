#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Pelto::UI::Arcade {

/// The top of a panel about money: a picture, a large amount of satoshis, and what they are.
Ui::Node SatsHero(
    std::string_view picture, Ui::LabelRef* amount, std::string caption, Ui::LabelRef* captionRef = nullptr);

/// A dark pill with a clock and a countdown, after `prefix` if there is one.
Ui::Node CountdownPill(Ui::LabelRef* countdown, std::string prefix = {});

/// Where the notice goes that payouts are switched off.
Ui::Node OfflinePayoutsNotice(Ui::LabelRef* text);

} // namespace Orvak::Pelto::UI::Arcade
