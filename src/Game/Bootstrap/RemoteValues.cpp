/*
 * Reads remote integers, with their fallbacks, and draws against them.
 */
#include "Game/Bootstrap/RemoteValues.h"

#include "Base/Random.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Velmora {

std::int64_t RemoteValues::Value::Get() const {
    return Pelto::PeltoSDK::Instance().RemoteConfig().GetLong(key).value_or(fallback);
}

bool RemoteValues::Roll(const Value& chance) {
    // The default 7 wins on draws below 7; 0 never wins.
    return Random::Shared().Range(0.0f, 100.0f) < static_cast<float>(chance.Get());
}

} // namespace Orvak::Velmora
