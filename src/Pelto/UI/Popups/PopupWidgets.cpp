/*
 * Defines two small widget views and picks the view that suits a custom alert's widget controller.
 * `CreatePopupWidget` pairs controller types with view types and has the match created under the
 * given parent. Each view builds its element first, then binds it to the controller in `Setup`.
 */
#include "Pelto/UI/Popups/PopupWidgets.h"

#include "Pelto/Core/OLog.h"
#include "Pelto/UI/Avatar/Tiles/AvatarPopupWidget.h"
#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Popups {
namespace {

class NoCubesPopupWidget final : public ControllerView<NoCubesPopupWidgetController> {
public:
    void Setup(std::shared_ptr<NoCubesPopupWidgetController> controller) {
        // `LabelText` emits one fixed value, so the label is written once and has no later changes
        // to follow.
        if (Rebind(std::move(controller))) Bind(_label, Controller().LabelText());
    }

private:
    void Build() override { Ui::Build(*this, Theme::Figure(Theme::Emblem::Cube, &_label, Theme::Title)); }

    Ui::LabelRef _label;
};

class ImagePopupWidget final : public ControllerView<ImagePopupWidgetController> {
public:
    void Setup(std::shared_ptr<ImagePopupWidgetController> controller) {
        if (Rebind(std::move(controller))) Bind(_image, Controller().Image());
    }

private:
    // Only the height is fixed here, so images of different sizes take up the same height in the
    // alert.
    void Build() override { Ui::Build(*this, Ui::Image{.ref = &_image}.Height(112)); }

    Ui::ImageRef _image;
};

} // namespace

void PopupWidgetFactory::CreatePopupWidget(
    const std::shared_ptr<PopupWidgetControllerBase>& controller, Engine::Object& parent) {
    // The pairings are made anew for each call, so no state is shared between widgets.
    ViewFactory<PopupWidgetControllerBase> widgets;
    widgets.Shows<NoCubesPopupWidgetController, NoCubesPopupWidget>();
    widgets.Shows<ImagePopupWidgetController, ImagePopupWidget>();
    // A new kind of widget needs a line like these, or its alert opens with an empty container.
    widgets.Shows<Avatar::AvatarPopupWidgetController, Avatar::AvatarPopupWidget>();
    if (!widgets.Create(controller, parent)) OLog::Error("Undefined popup widget controller");
}

} // namespace Orvak::Pelto::UI::Popups
