#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"

namespace Orvak::Pelto::UI {

/// Draws share cards out of sight and hands their pictures to the system's share sheet.
class ScreenshotCapture final : public View {
public:
    /// The side of a shared picture, in pixels.
    static constexpr int PictureSize = 1080;

    /// The run's one capture object, which is made on first use and outlives scene loads.
    static ScreenshotCapture& Instance();

    /// Shares at the end of the frame. Each request has a card of its own, so requests may overlap.
    void CaptureScreenshot(Vec2 tapPosition, const ScreenshotMetadata& metadata);

private:
    void Build() override;
    Task<> Share(Ui::ObjectRef card, std::string message, Vec2 tapPosition);
};

} // namespace Orvak::Pelto::UI
