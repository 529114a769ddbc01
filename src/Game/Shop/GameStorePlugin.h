#pragma once

#include "Pelto/Shop/GameStoreService.h"

namespace Orvak::Velmora {

/// Lets the SDK open the shop, on the home screen and on the map.
class GameStorePlugin final : public Pelto::IGameStorePlugin {
public:
    /// Does nothing after the first call of a run.
    static void Register();

    [[nodiscard]] bool CanOpenStore() const override;
    void OpenStore() override;
};

} // namespace Orvak::Velmora
