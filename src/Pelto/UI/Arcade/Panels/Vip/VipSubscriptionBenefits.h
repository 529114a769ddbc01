/*
 * Declares the offer's view and the game tile that it repeats. The store section and the
 * membership panel both embed the offer, so it depends on its own controller alone and not on its
 * host.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/SubscriptionGameItemController.h"
#include "Pelto/UI/Arcade/Panels/Vip/VipSubscriptionBenefitsController.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade {

class SubscriptionGameItem final : public ControllerView<SubscriptionGameItemController> {
public:
    void Setup(std::shared_ptr<SubscriptionGameItemController> controller);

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
    // Lies inside the row above: the row is shown or hidden, this label gets the text.
    Ui::LabelRef _freeCubesBenefitLabel;
    CellList<SubscriptionButtonItem> _plans;
    Ui::LabelRef _noPlansLabel;
    Ui::LabelRef _gamesLabel;
    CellList<SubscriptionGameItem> _games;
};

} // namespace Orvak::Pelto::UI::Arcade
