#pragma once

#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefitsController.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade {

class SubscriptionGameItem final : public View {
public:
    void Setup(const SupportedGameData& game);

private:
    void Build() override;

    Ui::ImageRef _gameIcon;
    Ui::LabelRef _gameLabel;
};

class VipSubscriptionBenefits final : public ControllerView<VipSubscriptionBenefitsController> {
public:
    void Setup(std::shared_ptr<VipSubscriptionBenefitsController> controller);

private:
    void Build() override;

    Ui::ObjectRef _freeCubesBenefit;
    Ui::LabelRef _freeCubesBenefitLabel;
    CellList<SubscriptionButtonItem> _plans;
    Ui::LabelRef _noPlansLabel;
    Ui::LabelRef _gamesLabel;
    CellList<SubscriptionGameItem> _games;
};

} // namespace Orvak::Pelto::UI::Arcade
