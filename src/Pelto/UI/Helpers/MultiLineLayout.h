#pragma once

#include "Engine/Ui/Layout.h"

namespace Orvak::Pelto::UI {

/// Flows its children from left to right, starting a new line where one does not fit.
class MultiLineLayout final : public Ui::Layout {
public:
    MultiLineLayout(float horizontalSpacing, float verticalSpacing, Ui::Align align = Ui::Align::Start)
        : _spacing{horizontalSpacing, verticalSpacing}, _align(align) {}

    [[nodiscard]] bool IsCenterAligned() const { return _align == Ui::Align::Center; }
    [[nodiscard]] bool IsRightAligned() const { return _align == Ui::Align::End; }

    Vec2 Measure(Children children, float availableWidth) override;
    void Arrange(Children children, const Rect& area) override;

private:
    struct RectValues {
        std::size_t Index = 0;
        Vec2 Position; ///< From the left and from the top.
        float Width = 0;
        float Height = 0;
    };

    struct Flow {
        std::vector<std::vector<RectValues>> lines{1};
        Vec2 size;
    };

    [[nodiscard]] Flow Calculate(Children children, float width) const;

    Vec2 _spacing;
    Ui::Align _align;
};

} // namespace Orvak::Pelto::UI
