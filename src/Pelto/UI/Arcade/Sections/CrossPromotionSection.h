/*
 * Declares the promoted games section and its controller, which sits between the view and the
 * supported games service so that the view needs only readable data.
 */
#pragma once

#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/UI/Arcade/Cells/MoreGamesCell.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto {
class PeltoServices;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

class CrossPromotionSectionController final {
public:
    explicit CrossPromotionSectionController(const PeltoServices& services);

    [[nodiscard]] IReadableData<SupportedGamesService::PromotedGameCells> PromotedGames() const;
    [[nodiscard]] IReadableData<bool> HasPromotedGames() const;

private:
    // Borrowed, not owned: the service must outlive the controller.
    SupportedGamesService& _supportedGamesService;
};

/// The maker's other games, with the tickets that wait in their draws.
class CrossPromotionSection final : public ControllerView<CrossPromotionSectionController> {
public:
    void Setup(std::shared_ptr<CrossPromotionSectionController> controller);

private:
    void Build() override;

    // Build places the table in the card, and Setup's watch fills it.
    CellList<MoreGamesCell> _promotedGamesTable;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
