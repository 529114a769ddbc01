/*
 * Translates tab icon names into the theme's own names through a fixed table and fetches the
 * sprite from the theme.
 */
#include "Pelto/UI/Helpers/IconProvider.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

Engine::Sprite IconProvider::GetIcon(std::string_view iconName) {
    static const std::map<std::string_view, std::string_view> icons{
        {"icon_today", "Today"},
        {"icon_robot_body", "RobotBody"},
        {"icon_robot_head", "RobotHead"},
        {"icon_palette_sharp", "Palette"},
        {"icon_user", "User"},
    };
    const auto found = icons.find(iconName);
    Engine::Sprite icon = found == icons.end() ? Engine::Sprite() : Theme::IconSprite(found->second);
    // Checking the sprite and not the lookup also reports a listed name for which the theme gives
    // no sprite.
    if (!icon) OLog::Error("Failed to provide icon " + std::string(iconName));
    return icon;
}

} // namespace Orvak::Pelto::UI
