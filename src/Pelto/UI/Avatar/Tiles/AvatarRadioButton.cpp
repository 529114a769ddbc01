#include "Pelto/UI/Avatar/Tiles/AvatarRadioButton.h"

#include "Pelto/Core/PeltoSwatch.h"

namespace Orvak::Pelto::Avatar {

void AvatarRadioButton::Build() {
    Ui::Build(*this,
        Ui::Box{.children =
                    {
                        Ui::Shape{.ref = &_selection, .style = {.radius = 15}}.Fill(),
                        Ui::Shape{.style = {.color = PeltoSwatch::GreyBlack, .radius = 12.5f}}.Fill().Margin(2.5f),
                        Ui::Embed<AvatarTile>(&_tile).Fill().Margin(4.5f),
                    }}
            .Aspect(1)
            .OnTap(Call(&AvatarRadioButtonController::RadioButtonTapped)));
}

void AvatarRadioButton::Setup(const std::shared_ptr<UI::IRadioButtonController>& controller) {
    auto avatarController = std::dynamic_pointer_cast<AvatarRadioButtonController>(controller);
    if (!avatarController || !Rebind(std::move(avatarController))) return;

    const AvatarRadioButtonData& data = Controller().AvatarData();
    Owner().SetName(data.ItemId);
    _tile->SetRenderer(Controller().Renderer());
    _tile->SetRarityColor(data.RarityColor);
    _tile->ShowRarityBadge(data.HasRarityBadge);
    _tile->ShowNewBadge(data.HasNewBadge);
    BindColor(_selection, Controller().IsActive().Map(
                              [](bool active) { return active ? PeltoSwatch::GreyWhite : PeltoSwatch::GreyBlack; }));
}

} // namespace Orvak::Pelto::Avatar
