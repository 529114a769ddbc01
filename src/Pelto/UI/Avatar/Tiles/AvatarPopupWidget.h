#pragma once

#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Popups/PopupWidgets.h"

namespace Orvak::Pelto::Avatar {

struct ColorPaletteMetadata;
struct CombinedMetadata;
struct ScreenMetadata;

/// The preview, in an alert, of what the player is about to buy.
class AvatarPopupWidgetController final : public UI::Popups::PopupWidgetControllerBase {
public:
    explicit AvatarPopupWidgetController(const CombinedMetadata& bundle);
    explicit AvatarPopupWidgetController(const ScreenMetadata& screen);
    explicit AvatarPopupWidgetController(const ColorPaletteMetadata& palette);

    [[nodiscard]] const std::shared_ptr<AvatarRendererController>& Renderer() const { return _renderer; }

private:
    std::shared_ptr<AvatarRendererController> _renderer;
};

class AvatarPopupWidget final : public UI::View {
public:
    void Setup(const std::shared_ptr<AvatarPopupWidgetController>& controller);

private:
    void Build() override;

    AvatarRendererRef _renderer;
};

} // namespace Orvak::Pelto::Avatar
