#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// Turns once in each second of real time.
class ProcessingSpinner final : public View {
public:
    explicit ProcessingSpinner(float size = 24) : _size(size) {}

private:
    void Build() override;
    void Update() override;

    float _size;
};

} // namespace Orvak::Pelto::UI::Arcade
