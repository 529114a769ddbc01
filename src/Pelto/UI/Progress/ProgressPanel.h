#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

class ProgressController;

/// The game's picture behind every panel of the loading scene.
class ProgressBackground final : public View {
public:
    void Setup(const ProgressController& controller);

private:
    void Build() override;

    Ui::ImageRef _image;
};

/// A bar whose fill catches up with the progress at a steady speed, and is never narrower than it is high.
class ProgressBar final : public View {
public:
    /// The speed is in bar widths a second.
    explicit ProgressBar(float progressSpeed = 0.3f) : _progressSpeed(progressSpeed) {}

    void Setup(const ProgressController& controller);

private:
    void Build() override;
    void Update() override;

    float _progressSpeed;
    float _progress = 0;
    Ui::ElementRef _fill;
};

/// The game's logo, the bar and the maker's mark.
class ProgressPanel final : public View {
public:
    void Setup(const ProgressController& controller);

private:
    void Build() override;

    Ui::ImageRef _logo;
    Engine::Handle<ProgressBar> _bar;
};

} // namespace Orvak::Pelto::UI
