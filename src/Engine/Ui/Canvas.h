#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Ui {

/// The root of a tree of elements, as large as the screen. Canvases are not nested.
class Canvas final : public Engine::Component {
public:
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

    /// A canvas on a new top-level object.
    static Canvas& Create(std::string name, int sortOrder = 0, float scaleFactor = 1);

    /// Higher orders are drawn later and hit first. Negative ones lie behind the world.
    [[nodiscard]] int SortOrder() const { return _sortOrder; }

    /// Screen pixels for each canvas unit.
    [[nodiscard]] float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    /// The screen's size in canvas units.
    [[nodiscard]] Vec2 Size() const;

    /// Does now what the frame's layout step would, for code that needs a size or a position at once.
    void LayOut();

private:
    void OnCreated() override;

    int _sortOrder;
    float _scaleFactor = 1;
};

} // namespace Orvak::Ui
