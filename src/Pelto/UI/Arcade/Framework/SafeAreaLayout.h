#pragma once

#include "Engine/Ui/Element.h"

namespace Orvak::Pelto::UI::Arcade {

/// The screen, and what the device covers of it, in logical pixels.
struct SafeAreaMetrics {
    /// A cut-out up to this height lies over the header bar rather than push it down.
    static constexpr float MaxTopInsetOverlap = 16;

    Vec2 screen;
    Insets unsafe;

    static SafeAreaMetrics Current();

    [[nodiscard]] float TopInset() const;
    [[nodiscard]] float HeaderHeight() const;

    bool operator==(const SafeAreaMetrics&) const = default;
};

/// Places its element by the safe area, and again whenever that changes.
class SafeAreaLayout : public Engine::Component {
protected:
    virtual void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) = 0;
    void Refresh();

private:
    void OnCreated() override { Refresh(); }
    void Update() override;

    SafeAreaMetrics _lastSeen;
};

/// A header at the top of the screen, whose children get the bar below the cut-out.
class ArcadeSafeHeader final : public SafeAreaLayout {
    void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) override;
};

/// Starts at the top of the screen, and keeps its children below the header.
class ArcadeSafeContents final : public SafeAreaLayout {
    void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) override;
};

/// A spacer as tall as the whole cut-out.
class ArcadeSafeTopPadding final : public SafeAreaLayout {
    void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) override;
};

/// A spacer that can be made taller.
class SafeAreaSpacer : public SafeAreaLayout {
public:
    explicit SafeAreaSpacer(float extraPadding = 0) : _extraPadding(extraPadding) {}

    void SetExtraPadding(float padding);

protected:
    float _extraPadding;
};

/// As tall as the header. It leads a column that is pinned to the top of the screen.
class ArcadePinnedHeader final : public SafeAreaSpacer {
public:
    using SafeAreaSpacer::SafeAreaSpacer;

private:
    void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) override;
};

/// As tall as the device's gesture bar.
class ArcadeSafeFooter final : public SafeAreaSpacer {
public:
    using SafeAreaSpacer::SafeAreaSpacer;

private:
    void LayOut(Ui::Placement& placement, const SafeAreaMetrics& metrics) override;
};

} // namespace Orvak::Pelto::UI::Arcade
