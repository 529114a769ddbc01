#include "Engine/Graphics/Window.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace Orvak::Engine {
namespace {

using Kind = WindowEvent::Kind;

/// Works the window as a user would, and collects what arrives up to an event of the kind `last`.
std::map<Kind, WindowEvent> Perform(Window& window, std::string_view actions, Kind last) {
    EXPECT_EQ(std::system(fmt::format("xdotool search --sync --name Phone {}", actions).c_str()), 0);
    std::map<Kind, WindowEvent> events;
    for (int frame = 0; frame < 1200 && !events.contains(last); ++frame) {
        window.Render([](Painter&) {});
        window.WaitForNextFrame();
        for (const WindowEvent& event : window.PollEvents()) events[event.kind] = event;
    }
    return events;
}

/// The tests' display is reached by a socket that lives only as long as it does, so that no run leaves a folder of
/// sockets in the machine's temporary folder for another user to find.
TEST(VirtualDisplayTest, ListensOnNothingThatOutlivesIt) {
    const Testing::VirtualDisplay display;
    const std::string number = std::string(std::getenv("DISPLAY")).substr(1);
    const Testing::DisplaySockets sockets = Testing::SocketsOf(number);
    EXPECT_TRUE(sockets.isAbstract);
    EXPECT_FALSE(sockets.isInTheFileSystem);
    EXPECT_FALSE(std::filesystem::exists("/tmp/.X" + number + "-lock"));
}

TEST(WindowTest, TheMouseIsTheFingerOnAScreenFittedIntoTheResizedWindow) {
    if (std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "Another video driver is forced.";
    const Testing::VirtualDisplay display;
    Window window({.title = "Phone", .screenSize = {1000, 2000}});

    // The screen is now 250 by 500 pixels, with a bar of 175 on either side.
    Perform(window, "windowsize --sync %1 600 500 windowfocus --sync %1 mousemove --window %1 9 9", Kind::PointerMove);
    auto events = Perform(window, "mousemove --window %1 200 100 click --window 0 1 click --window 0 4", Kind::Wheel);
    EXPECT_LT(Distance(events[Kind::PointerUp].position, {100, 1600}), 4);
    EXPECT_GT(events[Kind::Wheel].wheel.y, 0);

    window.SetClipboard("lnbc1");
    events = Perform(window, "key --window 0 ctrl+v Escape", Kind::Back);
    EXPECT_EQ(events[Kind::Text].text, "lnbc1");
    EXPECT_TRUE(events.contains(Kind::Back));
}

} // namespace
} // namespace Orvak::Engine
