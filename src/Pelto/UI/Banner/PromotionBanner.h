#pragma once

#include "Pelto/UI/Banner/PromotionBannerController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

/// The promotion's picture with its optional button. A tap on the picture opens the promotion; the cross closes it.
class PromotionBanner final : public ControllerView<PromotionBannerController> {
public:
    void Setup(std::shared_ptr<PromotionBannerController> controller);

private:
    void Build() override;
    void Update() override;
    void PlaceButton(BannerPromotionConfig::Placement::PositionType position);
    void BindHeight(const Ui::ObjectRef& part, const IObservable<float>& height);

    Ui::ObjectRef _topPadding;
    Ui::ObjectRef _bottomPadding;
    Ui::ObjectRef _banner;
    Ui::ImageRef _bannerImage;
    Ui::ObjectRef _button;
    Ui::ShapeRef _buttonImage;
    Ui::LabelRef _buttonLabel;
    Ui::ObjectRef _buttonIcon;
    Ui::ObjectRef _buttonLayout;
};

} // namespace Orvak::Pelto::UI
