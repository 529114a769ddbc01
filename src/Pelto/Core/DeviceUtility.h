/*
 * Reads the engine's current screen afresh on each call.
 */
#pragma once

#include "Engine/Scene/Screen.h"

namespace Orvak::Pelto {

namespace DeviceUtility {

inline float DeviceDpi() {
    return Engine::Screen::Current().dpi;
}

} // namespace DeviceUtility

} // namespace Orvak::Pelto
