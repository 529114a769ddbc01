#pragma once

#include <map>
#include <string>

namespace Orvak::Pelto {

/// What a push message that the player tapped asks the app to open.
namespace CloudMessagingUtility {

using MessageData = std::map<std::string, std::string>;

/// At most this many pieces "lightning0", "lightning1", ... make up one withdrawal link.
inline constexpr int MaxLightningPieces = 10;

/// Acts on "twitch", "twitter", "website" and "lightning0", in the order of the keys. Everything else is ignored, and
/// so is a value that cannot stand in its kind of link.
void HandleNotificationMessage(const MessageData& data);

/// The pieces of the withdrawal link joined up to the first gap; empty if there is none or it is not one.
std::string JoinLightningPieces(const MessageData& data);

} // namespace CloudMessagingUtility

} // namespace Orvak::Pelto
