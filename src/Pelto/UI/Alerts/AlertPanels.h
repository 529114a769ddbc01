/*
 * Two alert dialogs share one base: each takes its own controller in `Setup` and overrides
 * `Build`, while the base keeps the background and the panel transform private.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Alerts {

// The panels only take these by reference, so forward declarations are enough here.
class AlertControllerBase;
class FatalErrorController;
class NoConnectionController;

/// A dialog that scales in over a background that swallows every touch.
class AlertPanelBase : public View {
protected:
    void BuildAlert(const Ui::Nodes& content);
    // Takes the base type, so both panels can pass their own controller.
    void BindAlert(const AlertControllerBase& controller);

private:
    Ui::ObjectRef _background;
    Ui::ObjectRef _panelTransform;
};

class FatalErrorPanel final : public AlertPanelBase {
public:
    void Setup(FatalErrorController& controller);

private:
    void Build() override;

    Ui::LabelRef _subtitleText;
    Ui::LabelRef _errorMessageText;
    Ui::ButtonRef _supportButton;
};

class NoConnectionPanel final : public AlertPanelBase {
public:
    void Setup(NoConnectionController& controller);

private:
    void Build() override;

    Ui::ImageRef _icon;
    Ui::LabelRef _titleText;
    Ui::LabelRef _descriptionText;
    Ui::ButtonRef _retryButton;
};

} // namespace Orvak::Pelto::UI::Alerts
