#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// Three bars at progress 0, and a cross at 1.
class NavigationIcon final : public View {
public:
    void SetProgress(float progress);

private:
    void Build() override;

    Ui::ObjectRef _top;
    Ui::ObjectRef _firstMiddle;
    Ui::ObjectRef _secondMiddle;
    Ui::ObjectRef _bottom;
};

} // namespace Orvak::Pelto::UI::Arcade
