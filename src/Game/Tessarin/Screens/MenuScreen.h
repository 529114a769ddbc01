#pragma once

#include "Game/Tessarin/Screens/BaseScreen.h"

namespace Orvak::Tessarin {

/// What the home screen and the maps share: the lives, the balances, the shop and the skills.
class MenuScreen : public BaseScreen {
public:
    void OnShopButtonPressed();

protected:
    /// Lays the counters along the top of `content`, and `buttons` along its bottom before those of shop and skills.
    void AddMenu(const Ui::Node& content, Ui::Nodes buttons);
};

} // namespace Orvak::Tessarin
