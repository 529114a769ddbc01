/*
 * Declares the view of the home panel, which has no fields and takes its cards from
 * HomePanelController.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Home/HomePanelController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class HomePanel final : public Panel<HomePanelController> {
private:
    void Build() override;
    void BindContents() override;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
