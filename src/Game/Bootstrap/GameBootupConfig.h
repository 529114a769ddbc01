#pragma once

#include "Pelto/Core/DataObject.h"

namespace Orvak::Velmora {

/// The game's own keys in the record of the SDK's boot-up configuration.
class GameBootupConfig final {
public:
    explicit GameBootupConfig(Pelto::DataObject data) : _data(std::move(data)) {}

    [[nodiscard]] std::int64_t WinningTickets() const { return _data.LongOrReport("ticketsForWonLevel", 0); }
    [[nodiscard]] bool CanSpawnCrab() const { return _data.OptionalBool("canSpawnCrab").value_or(true); }
    [[nodiscard]] bool CanSpawnFirefly() const { return _data.OptionalBool("canSpawnFirefly").value_or(true); }

private:
    Pelto::DataObject _data;
};

} // namespace Orvak::Velmora
