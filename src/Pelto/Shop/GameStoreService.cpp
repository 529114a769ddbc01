#include "Pelto/Shop/GameStoreService.h"

#include "Pelto/Analytics/PeltoAnalytics.h"

namespace Orvak::Pelto {

void GameStoreService::SetGameStorePlugin(std::shared_ptr<IGameStorePlugin> plugin) {
    if (!plugin) {
        PeltoAnalytics::ReportUnexpectedState("GameStore plugin null");
    } else if (_plugin) {
        PeltoAnalytics::ReportUnexpectedState("GameStore plugin already set");
    } else {
        _plugin = std::move(plugin);
    }
}

void GameStoreService::OpenStore() {
    if (_plugin) {
        _plugin->OpenStore();
    } else {
        PeltoAnalytics::ReportUnexpectedState("GameStore plugin not set");
    }
}

} // namespace Orvak::Pelto
