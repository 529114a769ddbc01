#pragma once

#include "Base/Task.h"

namespace Orvak {
class Dynamic;
}

namespace Orvak::Pelto {

class IapService;
class PeltoCore;
class SupportedGamesService;

/// Asks the backend for the game's boot-up record, and hands each piece of it to its owner.
class BootupAppChecker final {
public:
    /// The version of the backend's interface that this client speaks.
    static constexpr int CurrentVersion = 1;

    BootupAppChecker(PeltoCore& core, SupportedGamesService& supportedGamesService, IapService& iapService)
        : _core(core), _supportedGamesService(supportedGamesService), _iapService(iapService) {}

    /// Yields whether this build is too old to run. Everything is loaded even then.
    Task<bool> PerformBootupChecks();

private:
    void Distribute(const Dynamic& data);

    PeltoCore& _core;
    SupportedGamesService& _supportedGamesService;
    IapService& _iapService;
};

} // namespace Orvak::Pelto
