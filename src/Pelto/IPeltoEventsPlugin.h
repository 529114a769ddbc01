#pragma once

#include <string>

namespace Orvak {
class DynamicMap;
}

namespace Orvak::Pelto {

/// What the SDK tells the game. The game registers one through `PeltoSDK::SetPeltoEventsPlugin`.
class IPeltoEventsPlugin {
public:
    virtual ~IPeltoEventsPlugin() = default;

    /// The start-up has finished, and the game's first scene is about to load.
    virtual void OnLoadingCompleted() = 0;
    virtual void LogAttributionEvent(const std::string& eventName) = 0;
    virtual void LogAttributionEvent(const std::string& eventName, const DynamicMap& args) = 0;
};

} // namespace Orvak::Pelto
