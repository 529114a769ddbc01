#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Pelto::UI::Arcade {

class ScrollingHeaderFaderController;

/// A component that follows a scroll view, which is built before it.
class ScrollFollower : public Engine::Component {
public:
    explicit ScrollFollower(Ui::ScrollRef scroll) : _scroll(std::move(scroll)) {}

protected:
    virtual void Scrolled(float offset) = 0;

private:
    void OnCreated() override;

    Ui::ScrollRef _scroll;
    Connection _connection;
};

/// Turns the first stretch of scrolling into a black of rising opacity.
class ScrollingFader : public ScrollFollower {
public:
    static constexpr float MaxAlpha = 0.9f;
    static constexpr float FadeDistance = 50;

    using ScrollFollower::ScrollFollower;

protected:
    virtual void SetFadeColor(Color color) = 0;

private:
    void Scrolled(float offset) final;

    float _previousFactor = 0;
};

class ScrollingHeaderFader final : public ScrollingFader {
public:
    using ScrollingFader::ScrollingFader;

    /// The controller must outlive this.
    void Setup(ScrollingHeaderFaderController& controller) { _controller = &controller; }

private:
    void SetFadeColor(Color color) override;

    ScrollingHeaderFaderController* _controller = nullptr;
};

/// Darkens the shape or image of its own object.
class ScrollingImageFader final : public ScrollingFader {
public:
    using ScrollingFader::ScrollingFader;

private:
    void SetFadeColor(Color color) override;
};

/// Moves a picture behind the scroll view up with the contents, but never down when they are overpulled.
class ScrollingPinnedImage final : public ScrollFollower {
public:
    using ScrollFollower::ScrollFollower;

private:
    void Scrolled(float offset) override { Owner().SetLocalPosition({0, std::max(offset, 0.0f)}); }
};

} // namespace Orvak::Pelto::UI::Arcade
