#pragma once

#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/UI/Popups/PopupBaseController.h"

namespace Orvak::Pelto::UI::Popups {

class PopupsStack;
class PopupWidgetControllerBase;

struct CommonAlertData {
    enum class PrimaryStyle { NoStyle, Important, Purchase };

    std::string Title;
    std::string Description;
    std::string PrimaryButtonTitle;
    std::function<void()> PrimaryAction;
    PrimaryStyle Style = PrimaryStyle::Important;
    std::string SecondaryButtonTitle; ///< Empty for an alert with one button.
    std::function<void()> SecondaryAction;

    static Color LabelStyleColor(PrimaryStyle style);
    static Color ButtonStyleColor(PrimaryStyle style);
};

/// A title, a description and one or two buttons. It does not close itself; its actions do.
class CommonAlertPopupController : public PopupBaseController {
public:
    explicit CommonAlertPopupController(IPopupContainer& popupContainer) : PopupBaseController(popupContainer) {}

    void Setup(CommonAlertData data);

    [[nodiscard]] IReadableData<std::string> Title() const { return _title; }
    [[nodiscard]] IReadableData<std::string> Description() const { return _description; }
    [[nodiscard]] IReadableData<std::string> PrimaryButtonTitle() const { return _primaryButtonTitle; }
    [[nodiscard]] IReadableData<std::string> SecondaryButtonTitle() const { return _secondaryButtonTitle; }
    [[nodiscard]] IObservable<Color> PrimaryButtonTitleColor() const { return _primaryButtonTitleColor; }
    [[nodiscard]] IObservable<Color> PrimaryButtonColor() const { return _primaryButtonColor; }
    [[nodiscard]] IObservable<bool> HasSecondaryButton() const;

    void PrimaryButtonTapped() { Run(_data.PrimaryAction); }
    void SecondaryButtonTapped() { Run(_data.SecondaryAction); }

private:
    /// Takes a copy, because the action may drop the last owner of this popup.
    static void Run(std::function<void()> action);

    Variable<std::string> _title;
    Variable<std::string> _description;
    Variable<std::string> _primaryButtonTitle;
    Variable<Color> _primaryButtonTitleColor{PeltoSwatch::GreyWhite};
    Variable<Color> _primaryButtonColor{PeltoSwatch::Grey80};
    Variable<std::string> _secondaryButtonTitle;
    CommonAlertData _data;
};

/// The common alert with a widget above its buttons.
class CustomAlertPopupController final : public CommonAlertPopupController {
public:
    CustomAlertPopupController(IPopupContainer& popupContainer, std::shared_ptr<PopupWidgetControllerBase> widget)
        : CommonAlertPopupController(popupContainer), _popupWidgetController(std::move(widget)) {}

    [[nodiscard]] const std::shared_ptr<PopupWidgetControllerBase>& PopupWidgetController() const {
        return _popupWidgetController;
    }

private:
    std::shared_ptr<PopupWidgetControllerBase> _popupWidgetController;
};

/// Opens the usual kind of alert, which either button closes after running its action, if it has one.
std::shared_ptr<CommonAlertPopupController> ShowAlert(
    PopupsStack& stack, CommonAlertData data, std::shared_ptr<PopupWidgetControllerBase> widget = nullptr);

} // namespace Orvak::Pelto::UI::Popups
