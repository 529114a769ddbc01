/*
 * Hands messages and pictures to Android's share sheet, and reports a picture that could not be
 * shared.
 */
#include "Pelto/Core/SharePlugin.h"

#include "Engine/Graphics/Picture.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Platform/Device.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

void SharePlugin::ShareMessage(const std::string& message, Vec2 /*tapPosition*/) {
    if (UtilityPlugin::IsAndroid()) Platform::Current().device.ShareMessage(message);
}

void SharePlugin::ShareImage(const Engine::Picture& texture, const std::string& message, Vec2 /*tapPosition*/) {
    // Leaves before the picture is encoded, so other platforms do not pay for a PNG that nobody
    // uses.
    if (!UtilityPlugin::IsAndroid()) return;
    // The callback captures nothing, so it may run after this call and its arguments are gone.
    Platform::Current().device.ShareImage(texture.EncodePng(), message, [](bool success, const std::string& error) {
        if (!success) PeltoAnalytics::ReportUnexpectedState("Error sharing image: " + error);
    });
}

} // namespace Orvak::Pelto
