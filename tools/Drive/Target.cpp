/*
 * Lists what can be seen in the world and on the canvases, and picks from that list what a target
 * names by text or by path. FindAll filters and orders the list, while DescribeScreen writes the
 * same sources out for people to read. Scroll views can be nested, so both the test for what is
 * within reach and ScrollTo walk outward from an object through one view after another.
 */
#include "Drive/Target.h"

#include "Base/Text.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Widgets/ScrollWidget.h"
#include "Engine/World/Camera.h"
#include "Engine/World/WorldText.h"

#include <fmt/format.h>

#include <cctype>

namespace Orvak::Drive {
namespace {

using Engine::Object;
using Ui::VisibleElement;

std::string OnOneLine(std::string_view text) {
    return Text::Replace(text, "\n", " ");
}

// Tries each place where the words occur and rejects it if either end falls between two letters or
// digits. For "art" in "Start art", the place at 2 splits a word, but the one at 6 counts. Empty
// words match any text, since position 0 never splits a word.
bool ContainsWords(std::string_view text, std::string_view words) {
    const auto splitsWord = [&](std::size_t at) {
        // The cast matters: isalnum is undefined for the negative values that a plain char can
        // hold.
        const auto inWord = [&](std::size_t i) { return std::isalnum(static_cast<unsigned char>(text[i])) != 0; };
        return at > 0 && at < text.size() && inWord(at - 1) && inWord(at);
    };
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        if (!splitsWord(at) && !splitsWord(at + words.size())) return true;
    }
    return false;
}

// The last name must be the object's own; the others must appear among its ancestors in order,
// with gaps allowed. The path Menu, Play fits a Play inside Buttons inside Menu. The path must not
// be empty.
bool HasPath(const Object& object, std::span<const std::string> path) {
    if (object.Name() != path.back()) return false;
    std::size_t unmatched = path.size() - 1;
    for (const Object* above = object.Parent(); above && unmatched > 0; above = above->Parent()) {
        if (above->Name() == path[unmatched - 1]) --unmatched;
    }
    return unmatched == 0;
}

// Starts at the parent, so that a scroll view is not found as the one around itself and the walks
// outward come to an end.
Ui::ScrollWidget* ScrollViewAround(const Object& object) {
    return object.Parent() ? object.Parent()->FindInParents<Ui::ScrollWidget>() : nullptr;
}

// Something scrolled away still counts if the centre of at least one scroll view around it is on
// the screen, where a player could scroll it.
bool IsWithinReach(const VisibleElement& element) {
    if (!element.scrolledAway) return true;
    const Rect screen = Engine::Screen::Current().Area();
    for (auto* view = ScrollViewAround(*element.object); view; view = ScrollViewAround(view->Owner())) {
        if (screen.Contains(view->Element().ScreenRect().Center())) return true;
    }
    return false;
}

std::vector<VisibleElement> VisibleInWorld() {
    std::vector<VisibleElement> visible;
    for (const Engine::Renderer* renderer : Engine::Scene::Current().FindAll<Engine::Renderer>()) {
        // Renderers inside an interface element are left out, so that they are not listed as
        // things of the world.
        if (!renderer->IsOnScreen() || renderer->Owner().FindInParents<Ui::Element>()) continue;
        const auto* text = dynamic_cast<const Engine::WorldText*>(renderer);
        visible.push_back({
            .object = &renderer->Owner(),
            .text = text ? text->Text() : "",
            .screenRect = Engine::Camera::Main()->WorldToScreen().Bounds(renderer->Bounds()),
        });
    }
    return visible;
}

std::string Describe(const VisibleElement& element, int depth) {
    const Rect& rect = element.screenRect;
    const std::string text = element.text.empty() ? "" : fmt::format(" \"{}\"", OnOneLine(element.text));
    // The first field pads an empty string to the depth, which indents the line. At depth 2 a line
    // may read: #Start "Play" 540,200 300x120, with the centre first and then the size.
    return fmt::format("{:{}}#{}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}", "", depth, element.object->Name(), text,
        rect.Center().x, rect.Center().y, rect.width, rect.height, element.scrolledAway ? " (out of sight)" : "");
}

/// A board has a hundred things of one name, of which only the first is listed.
std::string DescribeWorld() {
    // Grouped by name and text together, so forty equal things give one line that ends in "and 39
    // more". The map sorts the lines by name, not by drawing order.
    std::map<std::pair<std::string, std::string>, std::vector<VisibleElement>> alike;
    for (const VisibleElement& thing : VisibleInWorld()) alike[{thing.object->Name(), thing.text}].push_back(thing);
    std::string description = alike.empty() ? "" : "world\n";
    for (const auto& [key, things] : alike) {
        description += Describe(things.front(), 1);
        description += things.size() > 1 ? fmt::format(" and {} more\n", things.size() - 1) : "\n";
    }
    return description;
}

} // namespace

std::string Target::ToString() const {
    return path.empty() ? '"' + text + '"' : '#' + Text::Join(path, "/");
}

std::vector<VisibleElement> Target::FindAll() const {
    const std::string words = OnOneLine(text);
    std::vector<VisibleElement> matches = VisibleObjects();
    std::erase_if(matches, [&](const VisibleElement& element) {
        const bool isMatch =
            path.empty() ? ContainsWords(OnOneLine(element.text), words) : HasPath(*element.object, path);
        return !isMatch || !IsWithinReach(element);
    });
    // Drawing order reversed puts the frontmost first. The partition has to be stable to keep that
    // order within the whole texts and within the rest.
    std::ranges::reverse(matches);
    if (path.empty()) std::ranges::stable_partition(matches, [&](const auto& m) { return OnOneLine(m.text) == words; });
    return matches;
}

std::vector<VisibleElement> VisibleObjects() {
    if (Engine::Application::Current().IsQuitting()) return {};
    std::vector<VisibleElement> visible = VisibleInWorld();
    std::ranges::move(Ui::Canvases::Current().VisibleElements(), std::back_inserter(visible));
    return visible;
}

std::string DescribeScreen() {
    // A failure may be described after the run has been destroyed, so existence is asked before
    // the current application.
    if (!Engine::Application::Exists() || Engine::Application::Current().IsQuitting()) return "The game has quit.\n";
    std::string description = fmt::format("scene {}\n{}", Engine::Scene::Current().Name(), DescribeWorld());
    for (const VisibleElement& element : Ui::Canvases::Current().VisibleElements()) {
        // What is scrolled out of sight is listed only if it has a text.
        if (!element.scrolledAway || !element.text.empty()) description += Describe(element, element.depth) + '\n';
    }
    return description;
}

void ScrollTo(const Object& object) {
    // Works from the innermost view to the outermost, and centres the object itself in each, not
    // the inner view.
    for (auto* view = ScrollViewAround(object); view; view = ScrollViewAround(view->Owner())) view->CenterOn(object);
}

} // namespace Orvak::Drive
