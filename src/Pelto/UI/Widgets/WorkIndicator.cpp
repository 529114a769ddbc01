#include "Pelto/UI/Widgets/WorkIndicator.h"

#include "Pelto/Core/TimeUtility.h"
#include "Pelto/UI/InterfaceConstants.h"
#include "Pelto/UI/Theme/Theme.h"
#include "Pelto/UI/Widgets/BusySpinner.h"
#include "Pelto/UI/Widgets/WorkIndicatorController.h"

namespace Orvak::Pelto::UI::Widgets {

void WorkIndicator::Build() {
    Ui::Build(*this, Ui::Box{
                         .children =
                             {
                                 Ui::Shape{.style = {.color = Theme::Scrim}}.Ref(&_backgroundGroup).BlocksTouches(),
                                 Ui::Column{
                                     .padding = 20,
                                     .gap = Theme::Gap,
                                     .children =
                                         {
                                             Ui::Embed<BusySpinner>(),
                                             Theme::Centered({}, Theme::Strong, &_label),
                                         },
                                 }
                                     .MaxWidth(InterfaceConstants::PopupWidth)
                                     .Anchor(Ui::At::Center)
                                     .Background(Theme::DialogLook),
                             },
                     });
}

void WorkIndicator::Setup(const WorkIndicatorController& controller) {
    _controller = &controller;
    BindOpacity(Ui::ObjectRef(&Owner()), controller.Alpha());
}

void WorkIndicator::Update() {
    if (!_controller) return;
    const DateTime now = TimeUtility::TimeNow();
    _label->SetText(_controller->WorkLabelText(now));
    _label->Owner().SetActive(!_label->Text().empty());
    _backgroundGroup->SetActive(_controller->DimBackground(now));
}

} // namespace Orvak::Pelto::UI::Widgets
