/*
 * Opens this app's own page in the Android store, using the identifier the device reports at run
 * time.
 */
#include "Pelto/UI/Loading/ForceUpdateController.h"

#include "Pelto/Core/UtilityPlugin.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::UI {

void ForceUpdateController::OnOpenStoreClick() const {
    UtilityPlugin::OpenUrl("market://details?id=" + Platform::Current().device.AppIdentifier());
}

} // namespace Orvak::Pelto::UI
