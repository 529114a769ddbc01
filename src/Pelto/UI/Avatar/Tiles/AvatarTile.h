#pragma once

#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::Avatar {

/// The square picture of an item with its two badges, of which pickers, offers, reels and prizes are made.
class AvatarTile final : public UI::View {
public:
    void SetRenderer(std::shared_ptr<AvatarRendererController> renderer) { _renderer->Setup(std::move(renderer)); }
    void SetRarityColor(Color color) { _rarityIcon->SetColor(color); }
    void ShowRarityBadge(bool shown) { _rarityBadge->SetActive(shown); }
    void ShowNewBadge(bool shown) { _newBadge->SetActive(shown); }

    /// Lets the badges spring up from nothing.
    void PopBadges();

private:
    void Build() override;

    AvatarRendererRef _renderer;
    Ui::ObjectRef _rarityBadge;
    Ui::ImageRef _rarityIcon;
    Ui::ObjectRef _newBadge;
};

using AvatarTileRef = Engine::Handle<AvatarTile>;

} // namespace Orvak::Pelto::Avatar
