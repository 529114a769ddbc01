/*
 * Copies each seeded game setting into the database, keeping any value that is already there.
 */
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {

void AddGameSettings(Backend& backend) {
    for (const auto& [name, node] : Seed("GameSettings").AsMap())
        backend.state.database.SetIfMissing(backend.SettingsPath() + '/' + name, node);
}

} // namespace Orvak::Sandbox
