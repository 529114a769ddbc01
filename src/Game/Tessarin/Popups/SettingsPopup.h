#pragma once

#include "Game/Tessarin/Screens/Popup.h"

namespace Orvak::Tessarin {

/// The switches for sound and music.
class SettingsPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/SettingsPopup";

private:
    Ui::Node Layout() override;
    void Start() override;
};

} // namespace Orvak::Tessarin
