#pragma once

#include "Pelto/IPeltoEventsPlugin.h"

namespace Orvak::Velmora {

class PeltoEventsPlugin final : public Pelto::IPeltoEventsPlugin {
public:
    /// Starts the game's services that need to know the player.
    void OnLoadingCompleted() override;
    void LogAttributionEvent(const std::string& eventName) override;
    void LogAttributionEvent(const std::string& eventName, const DynamicMap& args) override;
};

} // namespace Orvak::Velmora
