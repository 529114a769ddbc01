/*
 * Shows one chapter's map in a scroll view and replaces it when another chapter is opened.
 * `OnCreated` makes the scroll view, and `Start` picks the chapter from the player's progress and
 * passes it to `OpenChapter`, which builds the level map, decorates it and scrolls to its target
 * button. The current chapter is a pointer into the shared chapter list, and the signpost's words
 * and the test for the next chapter are derived from its place there.
 */
#include "Game/Map/ChaptersControl.h"

#include "Game/Localization/GameStrings.h"
#include "Game/Map/Chapters.h"
#include "Game/Map/LevelButton.h"
#include "Game/Map/LevelMap.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Shop/FreeGems.h"
#include "Game/Tessarin/Popups/EndGamePopups.h"

namespace Orvak::Velmora {
namespace {

int NextLevel() {
    return GameDataControl::Instance().NextLevel();
}

/// Beside the path, halfway through each pile's ten levels.
std::vector<Vec2> GemPilePlaces(int numLevels) {
    constexpr float distanceFromPath = 210;
    std::vector<Vec2> places;
    for (int first = 0; first <= numLevels; first += GemsForAds::LevelsPerPile) {
        const Vec2 path = MapLayout::PathPoint(static_cast<float>(std::min(first + 3, numLevels - 1)));
        // The pile goes across the middle line from the path: at a path x of 100 it stands at
        // -110, and at -100 it stands at 110.
        places.push_back({path.x - std::copysign(distanceFromPath, path.x), path.y});
    }
    return places;
}

} // namespace

const Chapter* ChaptersControl::GetLatestChapter() {
    return ChaptersSO::Main().WithLevel(NextLevel() - 1);
}

void ChaptersControl::OnCreated() {
    Ui::Build(*this, Ui::Scroll{.ref = &_scrollRect}.Fill().Named("Map"));
}

// After the last level is won no chapter holds the next one, so the chapter of the level won last
// is shown. If that fails too, the first chapter is.
void ChaptersControl::Start() {
    const Chapter* chapter = ChaptersSO::Main().WithLevel(NextLevel());
    if (!chapter) chapter = GetLatestChapter();
    OpenChapter((chapter ? *chapter : ChaptersSO::Main().chapters.front()).chapterID);
}

void ChaptersControl::OpenChapter(std::string_view chapterID) {
    const Chapter* chapter = ChaptersSO::Main().WithId(chapterID);
    if (!chapter) return;
    // This must be set before `Decorate`, which reads the current chapter for the map's height,
    // the signpost and the gem piles.
    _currentChapter = chapter;

    // The old map must give up its room at once, as the new one is scrolled to in this frame.
    for (Engine::Object* old : _scrollRect->Content().Children()) old->SetActive(false);
    _scrollRect->Content().DestroyChildren();
    auto& map = Ui::Create<LevelMap>(_scrollRect->Content(), chapter->picture, chapter->levelList);
    map.Owner().SetName(chapter->chapterID);
    Decorate(map);
    _scrollRect->CenterOn(map.TargetButton().Owner());
    // The old map's avatar may have been holding the view.
    _scrollRect->SetInteractable(true);
    // With a chapter that ends at level 20, the avatar is still shown when the next level is 21,
    // just after the chapter was finished, but not when it is 22.
    if (chapter->MaxLevel() >= NextLevel() - 1) map.ShowAvatar(*_scrollRect);

    // True only on the last chapter's map and with all its levels won, which is when the next
    // level is one past its end.
    const bool wonFinalLevel = chapter == &ChaptersSO::Main().chapters.back() && NextLevel() == chapter->MaxLevel() + 1;
    if (wonFinalLevel) Tessarin::BaseScreen::Current()->OpenPopupOnce<Tessarin::LastLevelPopup>();
}

void ChaptersControl::Decorate(LevelMap& map) const {
    const int numLevels = static_cast<int>(_currentChapter->levelList.size());
    const Ui::Node clouds = Theme::Picture("Map/Clouds", MapLayout::Width);
    Ui::Append(map.Space(), clouds.Anchor(Ui::At::Top, {0, MapLayout::HeightFor(numLevels)}));

    // The last chapter has none after it, so its signpost says that more is coming.
    const std::string words = GameText(NextChapterID().empty() ? "chapters.coming_soon" : "chapters.next");
    // With ten levels the last lies at step 9 and the signpost at step 11, two steps or 320 units
    // higher, which the top margin leaves room for.
    const Ui::Node signpost =
        Theme::Picture("Map/Signpost", 250)
            .Plus(Theme::Line(words, Theme::Outlined(28)).Width(190).Anchor({0.48f, 0.66f}).Pivot(Ui::At::Center))
            .Anchor(Ui::At::Center, MapLayout::PathPoint(static_cast<float>(numLevels) + 1));
    Ui::Append(map.Space(), Theme::Tappable(signpost, _openChapters).Named("NextChapterButton"));

    Ui::Create<GemsForAds>(map.Space(), _currentChapter->chapterIndex, GemPilePlaces(numLevels));
}

// Stepping to the next element is valid because `_currentChapter` points into this same vector and
// the last chapter is ruled out first. Before a chapter is opened the result is empty too.
std::string ChaptersControl::NextChapterID() const {
    const std::vector<Chapter>& chapters = ChaptersSO::Main().chapters;
    return !_currentChapter || _currentChapter == &chapters.back() ? "" : (_currentChapter + 1)->chapterID;
}

// A next chapter that starts at level 21 opens once the player's next level is 21, that is, when
// level 20 is won.
bool ChaptersControl::IsNextChapterUnlocked() const {
    const Chapter* next = ChaptersSO::Main().WithId(NextChapterID());
    return next && NextLevel() >= next->MinLevel();
}

} // namespace Orvak::Velmora
