#pragma once

#include <memory>

namespace Orvak::Pelto {

class IGameStorePlugin {
public:
    virtual ~IGameStorePlugin() = default;

    virtual bool CanOpenStore() const = 0;
    virtual void OpenStore() = 0;
};

/// Lets the SDK's screens open the game's own shop.
class GameStoreService final {
public:
    /// Can be set once.
    void SetGameStorePlugin(std::shared_ptr<IGameStorePlugin> plugin);

    bool CanOpenStore() const { return _plugin && _plugin->CanOpenStore(); }
    void OpenStore();

private:
    std::shared_ptr<IGameStorePlugin> _plugin;
};

} // namespace Orvak::Pelto
