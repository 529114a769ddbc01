#include "Pelto/UI/Avatar/Tiles/AvatarTile.h"

#include "Engine/Animation/Tweens.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {

namespace Theme = UI::Theme;

void AvatarTile::Build() {
    const Ui::Node rarityBadge = Ui::Box{.padding = 3,
        .children = {
            Ui::Image{.ref = &_rarityIcon, .sprite = "Images/Avatar/rarity"}.Size(13),
        }}.Background({.color = PeltoSwatch::Darken70, .radius = Theme::Round});
    const Ui::Node newBadge = Ui::Box{.padding = {5, 1.5f},
        .children = {
            Ui::Label{.text = Tr("avatar_profile.new_badge"), .style = Theme::Tag.WithSize(9)},
        }}.Background({.color = PeltoSwatch::BrandPink, .radius = Theme::Round});

    Ui::Build(*this,
        Ui::Box{.children =
                    {
                        AvatarPicture(&_renderer).Fill(),
                        rarityBadge.Anchor(Ui::At::TopLeft, {3, -3}).Named("RarityBadge").Ref(&_rarityBadge).Hidden(),
                        newBadge.Anchor(Ui::At::TopRight, {2, 2}).Ref(&_newBadge).Hidden(),
                    }}
            .Aspect(1));
}

void AvatarTile::PopBadges() {
    for (const Ui::ObjectRef& badge : {_rarityBadge, _newBadge}) {
        badge->SetScale(0.0f);
        Engine::Tweens::Scale(*badge, 1.0f, 0.4f).SetEase(Engine::Ease::OutBack);
    }
}

} // namespace Orvak::Pelto::Avatar
