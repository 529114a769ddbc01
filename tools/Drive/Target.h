#pragma once

#include "Engine/Ui/Canvases.h"

#include <string>
#include <vector>

namespace Orvak::Drive {

/// What a script looks for on the screen: a text, or an object by its name.
struct Target {
    /// Matches a whole text or whole words of it: "Level 1" is in "Play Level 1!" but not in "Level 12".
    std::string text;
    /// The object's name, after those of any of its ancestors.
    std::vector<std::string> path;

    [[nodiscard]] std::string ToString() const;

    /// The matches that are on the screen or can be scrolled onto it: whole texts first, then the frontmost first.
    [[nodiscard]] std::vector<Ui::VisibleElement> FindAll() const;
};

/// Everything that can be seen, the world first and then the canvases in drawing order.
std::vector<Ui::VisibleElement> VisibleObjects();

/// The visible objects with their texts and rectangles, one a line.
std::string DescribeScreen();

/// Centres the object in each scroll view that holds it.
void ScrollTo(const Engine::Object& object);

} // namespace Orvak::Drive
