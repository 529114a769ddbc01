#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
class StoreCubesSectionController;
class StoreVipSectionController;
} // namespace Orvak::Pelto::UI::Arcade::Sections

namespace Orvak::Pelto::UI::Arcade::Panels {

/// Sells cubes and the membership through the game's purchase plug-ins.
class StorePanelController final : public PanelControllerBase {
public:
    explicit StorePanelController(ArcadeFactoryStack& stack);

    const std::shared_ptr<Sections::StoreCubesSectionController> StoreCubesSectionController;
    const std::shared_ptr<Sections::StoreVipSectionController> StoreVipSectionController;

    [[nodiscard]] IReadableData<std::string> CubesCount() const;
    [[nodiscard]] IReadableData<bool> HasCubeBundles() const;
    /// As in a game that supplies no plug-ins.
    [[nodiscard]] IReadableData<bool> HasNothingToSell() const;
};

class StorePanel final : public Panel<StorePanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::LabelRef _cubesAmountLabel;
    Ui::ObjectRef _emptyState;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
