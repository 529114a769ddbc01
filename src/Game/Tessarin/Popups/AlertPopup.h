#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

/// The fox tells the player something.
class AlertPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/AlertPopup";

    /// Opens one on the current screen, if there is one.
    static void Show(std::string text);

    void SetText(std::string text) { _textLabel->SetText(std::move(text)); }

private:
    Ui::Node Layout() override;

    Ui::LabelRef _textLabel;
};

/// Keeps the player waiting until its opener closes it.
class LoadingPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/LoadingPopup";

private:
    Ui::Node Layout() override;
};

} // namespace Orvak::Tessarin
