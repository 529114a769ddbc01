#pragma once

/// In logical pixels.
namespace Orvak::Pelto::UI::InterfaceConstants {

inline constexpr float GameBarHeight = 56;
inline constexpr float MainPanelWidth = 375;
inline constexpr float PopupWidth = 280;

} // namespace Orvak::Pelto::UI::InterfaceConstants
