#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {

void AddFeatures(Backend& backend) {
    AddAdRewards(backend);
    AddBootup(backend);
    AddChatVerification(backend);
    AddGameSettings(backend);
    AddInventory(backend);
    AddLocation(backend);
    AddNostr(backend);
    AddProfiles(backend);
    AddShop(backend);
    AddTwitter(backend);
}

} // namespace Orvak::Sandbox
