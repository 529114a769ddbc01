/*
 * Builds the two screens for picking a level. LevelScreenChapters leaves the map to
 * ChaptersControl and passes it the id chosen in the ChaptersView popup, whereas LevelScreen makes
 * a single LevelMap inside a scroll view.
 */
#include "Game/Map/LevelScreens.h"

#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Debug/DebugTools.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Map/Chapters.h"
#include "Game/Map/ChaptersControl.h"
#include "Game/Map/ChaptersView.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/LevelMap.h"
#include "Game/Tessarin/Popups/EndGamePopups.h"
#include "Game/Tessarin/Screens/Transition.h"

#include <algorithm>

namespace Orvak::Velmora {
namespace {

using Tessarin::ScreenTransition;

Ui::Node HomeButton() {
    const auto goHome = [] { ScreenTransition::To(ScreenTransition::SceneId::Home).PerformTransition(); };
    return Theme::MenuButton("Blue", "Icons/Home", GameText("map.home"), goHome).Named("HomeButton");
}

} // namespace

void LevelScreenChapters::BuildScene() {
    Engine::Object::Create(ScreenTransition::SceneId::Level).Add<LevelScreenChapters>();
}

void LevelScreenChapters::Build() {
    // One action serves both ChaptersControl and the menu button, so either way leads to the same
    // popup.
    const Theme::Action openChapters = [this] { OpenChapters(); };
    Canvas().SetName("LevelScreen");
    _chaptersControl = &Ui::Create<ChaptersControl>(Canvas(), openChapters);
    AddMenu(DebugTools::ForMap(*this),
        {
            HomeButton(),
            Theme::MenuButton("Green", "Icons/Chapters", GameText("chapters.title"), openChapters)
                .Named("ChaptersButton"),
        });
    AnalyticsManager::LogViewLevels();
}

void LevelScreenChapters::OpenChapters() {
    OpenPopup<ChaptersView>([this](ChaptersView& view) {
        view.ChapterChosen.Add([this](const std::string& chapterID) { _chaptersControl->OpenChapter(chapterID); });
    });
}

void LevelScreen::Build() {
    Ui::ScrollRef scrollRect;
    Ui::Append(Canvas(), Ui::Scroll{.ref = &scrollRect}.Fill().Named("Map"));
    AddMenu({}, {HomeButton()});
    AnalyticsManager::LogViewLevels();

    std::vector<ChapterLevel> levels;
    // The lower bound of 0 matters for the cast: a negative count would become a huge size and
    // make `reserve` throw. LevelMap itself needs at least one level.
    levels.reserve(static_cast<std::size_t>(std::max(_numLevels, 0)));
    for (int i = 0; i < _numLevels; ++i) levels.push_back({i, MapLayout::PathPoint(static_cast<float>(i))});
    auto& map = Ui::Create<LevelMap>(scrollRect->Content(), "Coast", levels);
    // The map has to exist by now, since its buttons are made when it is created.
    scrollRect->CenterOn(map.TargetButton().Owner());
    map.ShowAvatar(*scrollRect, [this, &map] {
        // Runs after a journey only. Once the last of 50 levels is won, level 51 has no button, so
        // the target falls back to button 50, which is also the played one, and the popup opens.
        if (map.PlayedButton() == &map.LastButton()) OpenPopup<Tessarin::LastLevelPopup>();
    });
}

} // namespace Orvak::Velmora
