/*
 * Declares the panel about the leagues and its controller, which offers the league service's data
 * as values the view can bind to.
 */
#pragma once

#include "Pelto/League/LeagueDisplay.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLadderCells.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The ladder of all leagues, with the player's marked.
class AboutLeaguesPanelController final : public PanelControllerBase {
public:
    explicit AboutLeaguesPanelController(ArcadeFactoryStack& stack);

    // The display is returned by value and made anew on each call from the service, so the
    // controller has no copy to keep up to date.
    [[nodiscard]] League::LeagueDisplay CurrentLeague() const { return League::LeagueDisplay::Current(_service); }
    [[nodiscard]] IReadableData<std::string> LeagueTitle() const { return CurrentLeague().Name(); }
    [[nodiscard]] IReadableData<std::string> TopLeagueTitle() const {
        // The name comes from the top of the ladder, whatever league the player is in.
        return League::LeagueDisplay::Top(_service).Name();
    }
    [[nodiscard]] IReadableData<bool> HasAvatars() const;
    [[nodiscard]] IReadableData<LeagueTable> LeaguesList() const;
    void ViewTutorial() const;

private:
    League::LeagueService& _service;
};

class AboutLeaguesPanel final : public Panel<AboutLeaguesPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ImageRef _illustration;
    Ui::LabelRef _aboutTitleLabel;
    Ui::LabelRef _freeSpinLabel;
    // Holds the ladder's cells between updates; BindContents gives it the full table each time.
    CellList<LeagueAboutCell> _rows;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
