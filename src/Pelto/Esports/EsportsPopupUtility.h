#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Orvak::Pelto {
class PeltoCore;
}

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Popups {
class PopupWidgetControllerBase;
}

/// The alerts that go with the bank.
namespace Orvak::Pelto::Esports::EsportsPopupUtility {

/// Offers the way to the store, or says where cubes come from in a game whose store sells none.
void OpenOutOfCubesPopup(UI::Arcade::ArcadeFactoryStack& factoryStack, PeltoCore& core);
/// Says where bolts come from, since no store sells them.
void OpenOutOfBoltsPopup(UI::Arcade::ArcadeFactoryStack& factoryStack, PeltoCore& core);

/// Asks whether to pay for what `widget` shows.
void OpenCubesPurchasePopup(PeltoCore& core, std::int64_t price,
    std::shared_ptr<UI::Popups::PopupWidgetControllerBase> widget, std::function<void()> onPurchase = {});

} // namespace Orvak::Pelto::Esports::EsportsPopupUtility
