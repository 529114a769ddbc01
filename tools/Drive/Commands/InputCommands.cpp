/*
 * Turns script lines into taps, drags, keys and other input for the game, most of it sent through
 * the Driver. Reading an argument uses it up, so each function reads them in the order in which
 * they stand on the line. An argument that does not suit, or a target that cannot be found, ends
 * the command with a Failure.
 */
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Drive/Reach.h"
#include "Drive/Target.h"

namespace Orvak::Drive {
namespace {

using Kind = Engine::WindowEvent::Kind;

Vec2 TakePlace(Driver& driver, Arguments& arguments) {
    // A number here means a point, so "120 40" is X and Y; anything else has to be a target, which
    // Reach turns into a point.
    return arguments.AtNumber() ? arguments.Point() : Reach(driver, arguments.Target());
}

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(TakePlace(driver, arguments));
}

void Drag(Driver& driver, Arguments& arguments) {
    // Both points are read in statements of their own because the order in which call arguments
    // are evaluated is not fixed. The start may be a target, but the end must be two numbers.
    const Vec2 from = TakePlace(driver, arguments);
    const Vec2 to = arguments.Point();
    driver.Drag(from, to, arguments.NumberOr(0.25));
}

// `Command::run` is a plain function pointer that cannot carry a value, so the kind of event is a
// template argument and each table entry gets a function of its own.
template <Kind PointerKind>
void Pointer(Driver& driver, Arguments& arguments) {
    driver.Send({PointerKind, TakePlace(driver, arguments)});
}

void Scroll(Driver& driver, Arguments& arguments) {
    const Target target = arguments.Target();
    const auto matches = target.FindAll();
    if (matches.empty()) throw Failure(target.ToString() + " is not on the screen.");
    // If several objects match, the first one is scrolled to.
    ScrollTo(*matches.front().object);
    driver.Step();
}

void Type(Driver& driver, Arguments& arguments) {
    driver.Send({.kind = Kind::Text, .text = arguments.Word()});
}

void Key(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, Kind> keys{{"enter", Kind::Enter}, {"backspace", Kind::Backspace},
        {"delete", Kind::Delete}, {"left", Kind::Left}, {"right", Kind::Right}, {"home", Kind::Home},
        {"end", Kind::End}};
    const auto key = keys.find(arguments.Word());
    if (key == keys.end()) throw Failure("There is no such key.");
    // The count is cut to a whole number and defaults to 1: "key left 3" sends three events, while
    // a count of 0 or less sends none.
    for (auto count = static_cast<int>(arguments.NumberOr(1)); count > 0; --count) driver.Send({key->second});
}

void Back(Driver& driver, Arguments&) {
    driver.Send({Kind::Back});
    driver.Step();
}

void Clipboard(Driver& driver, Arguments& arguments) {
    driver.Application().Window().SetClipboard(arguments.Word());
}

constexpr Command Table[] = {
    {"tap", "TARGET | X Y", "tap it, once it is in sight, at rest and uncovered", Tap},
    {"drag", "X Y X Y [SECONDS]", "move the finger from the first point to the second", Drag},
    {"press", "TARGET | X Y", "put the finger down", Pointer<Kind::PointerDown>},
    {"move", "X Y", "move it", Pointer<Kind::PointerMove>},
    {"release", "X Y", "lift it", Pointer<Kind::PointerUp>},
    {"scroll", "TARGET", "bring it to the middle of its scroll view", Scroll},
    {"type", "\"text\"", "type into the field that was tapped", Type},
    {"key", "NAME [COUNT]", "enter, backspace, delete, left, right, home or end", Key},
    {"back", "", "press the back key", Back},
    {"clipboard", "\"text\"", "put a text on the clipboard", Clipboard},
};

} // namespace

std::span<const Command> InputCommands() {
    return Table;
}

} // namespace Orvak::Drive
