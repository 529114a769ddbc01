#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Widgets {

class WorkIndicatorController;

/// The overlay's busy indicator. It swallows touches only for work that blocks input.
class WorkIndicator final : public View {
public:
    void Setup(const WorkIndicatorController& controller);

private:
    void Build() override;
    void OnEnabled() override { Update(); }
    void Update() override;

    Ui::LabelRef _label;
    Ui::ObjectRef _backgroundGroup;
    const WorkIndicatorController* _controller = nullptr;
};

} // namespace Orvak::Pelto::UI::Widgets
