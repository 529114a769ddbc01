#include "Sandbox/Settings.h"

#include "Base/Text.h"
#include "Engine/Resources/Resources.h"

namespace Orvak::Sandbox {

Registration Registration::Load() {
    // A missing or broken configuration is for the SDK to report.
    const Dynamic config = Engine::Resources::LoadTable("PeltoConfig").value_or(Dynamic());
    return {
        .gameId = config["gameId"].StringOr(),
        .gameName = config["gameName"].StringOr(),
        .platformId = config["playPlatformId"].StringOr(),
        .passphrase = config["playPassphrase"].StringOr(),
        .buildNumber = Text::ParseInt(config["buildNumber"].StringOr()).value_or(0),
        .webDomain = config["webDomain"].StringOr(),
    };
}

} // namespace Orvak::Sandbox
