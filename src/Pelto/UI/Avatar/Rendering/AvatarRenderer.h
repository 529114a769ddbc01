#pragma once

#include "Engine/Scene/Drawable.h"
#include "Engine/Ui/Node.h"

#include <memory>

namespace Orvak::Pelto::Avatar {

class AvatarRendererController;

/// Fills its element, which should be square, with the current picture of a robot, a screen or a palette.
class AvatarRenderer final : public Engine::Drawable {
public:
    /// May be called again with another controller; null shows nothing.
    void Setup(std::shared_ptr<AvatarRendererController> controller) { _controller = std::move(controller); }

    void Draw(Engine::Painter& painter) override;

private:
    std::shared_ptr<AvatarRendererController> _controller;
};

using AvatarBodyRenderer = AvatarRenderer;
using AvatarColorPaletteRenderer = AvatarRenderer;
using AvatarScreenRenderer = AvatarRenderer;
using AvatarRendererRef = Engine::Handle<AvatarRenderer>;

/// A square renderer, to be set up later or with its controller at once.
Ui::Node AvatarPicture(AvatarRendererRef* ref);
Ui::Node AvatarPicture(std::shared_ptr<AvatarRendererController> controller);

/// The silhouette that stands in for a missing avatar. A picture of the same size covers it.
Ui::Node UnknownAvatar();

} // namespace Orvak::Pelto::Avatar
