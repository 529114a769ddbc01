#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Avatar/Models/AvatarItems.h"
#include "Pelto/Reactive/PublishSubject.h"

#include <variant>

namespace Orvak::Pelto::UI {

struct ImageScreenshotMetadata {
    std::string ShareMessage;
    Engine::Sprite BackgroundSprite;
    std::string Title;
    std::string Subtitle; ///< May be empty.
};

struct AvatarScreenshotMetadata {
    std::string ShareMessage;
    Avatar::CombinedMetadata AvatarMetadata;
};

/// A card to share, and the text that goes with it.
using ScreenshotMetadata = std::variant<ImageScreenshotMetadata, AvatarScreenshotMetadata>;

/// Carries requests to share a picture to the scene's `ScreenshotCapture`.
class ScreenshotController final {
public:
    using Request = std::pair<Vec2, ScreenshotMetadata>;

    [[nodiscard]] IObservable<Request> CaptureScreenshotTrigger() const { return _captureScreenshotTrigger; }

    /// `tapPosition` is in screen pixels.
    void CaptureScreenshot(Vec2 tapPosition, ScreenshotMetadata metadata) {
        _captureScreenshotTrigger.Emit({tapPosition, std::move(metadata)});
    }

private:
    PublishSubject<Request> _captureScreenshotTrigger;
};

} // namespace Orvak::Pelto::UI
