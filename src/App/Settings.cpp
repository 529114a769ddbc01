/*
 * Checks and completes the choices of a run: it reads a screen from text, builds the window's
 * options and finds a data folder in the environment. Text that does not fit gives an empty
 * optional, whereas a missing home folder throws.
 */
#include "App/Settings.h"

#include "Base/Text.h"

#include <cstdlib>

namespace Orvak::App {
namespace {

// Takes whole numbers only, and both bounds are allowed.
std::optional<float> NumberBetween(std::string_view text, int min, int max) {
    const auto number = Text::ParseInt(text);
    if (!number || *number < min || *number > max) return std::nullopt;
    return static_cast<float>(*number);
}

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

Engine::WindowOptions Settings::Window(bool visible, std::string title) const {
    return {.title = std::move(title),
        .screenSize = screen.size,
        .icon = "Images/Game/Brand/Icon",
        .visible = visible,
        .desktop = desktop};
}

std::optional<Engine::Screen> ParseScreen(std::string_view text) {
    const auto sizeAndDpi = Text::Split(text, '@');
    const auto sides = Text::Split(sizeAndDpi.front(), 'x');
    if (sizeAndDpi.size() > 2 || sides.size() != 2) return std::nullopt;
    const auto width = NumberBetween(sides[0], 100, 8192);
    const auto height = NumberBetween(sides[1], 100, 8192);
    // Without an "@" part the density is that of a default `Screen`; "1080x1920@420" has two
    // parts, so 420 is checked and used.
    const auto dpi = sizeAndDpi.size() == 2 ? NumberBetween(sizeAndDpi[1], 50, 2000) : Engine::Screen{}.dpi;
    if (!width || !height || !dpi) return std::nullopt;
    return Engine::Screen{.size = {*width, *height}, .dpi = *dpi};
}

std::filesystem::path DefaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just like
    // a relative one.
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "velmora";
    if (const auto home = FolderFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/velmora";
    throw std::runtime_error("There is no home folder to keep the game's data in; name a folder with --data.");
}

} // namespace Orvak::App
