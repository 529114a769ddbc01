#pragma once

#include "Base/Time.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Screen.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::App {

/// What can be chosen about a run.
struct Settings {
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> startTime; ///< With one, the calendar follows the frames and not the system's clock.
    Engine::Screen screen;
    Vec2 desktop;     ///< The usable area of the desktop that the window is fitted into; the display's own while empty.
    std::string link; ///< Opened once the game has started.
    std::optional<std::string> language;
    std::optional<std::vector<std::string>> installedApps;
    bool repeatableIds = false; ///< Ids come from the seed, so that a run repeats; never for a player's run.

    [[nodiscard]] Engine::WindowOptions Window(bool visible, std::string title) const;
};

/// Reads "1080x1920" or "1080x1920@420".
std::optional<Engine::Screen> ParseScreen(std::string_view text);

/// The folder `velmora` in the user's data directory. Throws if the environment names none.
std::filesystem::path DefaultDataFolder();

} // namespace Orvak::App
