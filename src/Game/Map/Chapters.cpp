/*
 * Reads the chapters from packaged data on first use and works out where their levels lie on the
 * map. The list is not changed after that, so pointers into it can be kept and compared.
 */
#include "Game/Map/Chapters.h"

#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Core/DataObject.h"

namespace Orvak::Velmora {
namespace {

constexpr float LevelSpacing = 160;
/// The room for the screen's buttons below the first level, and for the signpost above the last.
constexpr float BottomMargin = 330;
constexpr float TopMargin = 700;

// A missing field throws at `value()`, so broken data fails on loading. Levels are stored from 0:
// a first level of 11 gives the indices 10, 11 and so on, and each chapter's path starts again at
// step 0.
Chapter ReadChapter(const Pelto::DataObject& record, int index) {
    Chapter chapter{record.OptionalString("chapterID").value(), index, record.OptionalString("picture").value()};
    const int firstLevel = record.OptionalInt("firstLevel").value();
    for (int i = 0; i < record.OptionalInt("levelNum").value(); ++i)
        chapter.levelList.push_back({firstLevel - 1 + i, MapLayout::PathPoint(static_cast<float>(i))});
    return chapter;
}

struct PackagedChapters : ChaptersSO {
    PackagedChapters() {
        const Dynamic list = Json::Parse(Engine::Resources::Load("Data/Chapters").value());
        for (const Pelto::DataObject& record : Pelto::DataObject::CreateFromList(list))
            chapters.push_back(ReadChapter(record, static_cast<int>(chapters.size())));
    }
};

} // namespace

// Two sine waves of different length keep the bends from repeating evenly. Together they reach at
// most 138 to either side, well inside the map's half width of 360.
Vec2 MapLayout::PathPoint(float step) {
    return {112 * std::sin(step * 0.95f) + 26 * std::sin(step * 0.37f), BottomMargin + step * LevelSpacing};
}

// Ten levels give 330 + 9 * 160 + 700 = 2470.
float MapLayout::HeightFor(int numLevels) {
    return PathPoint(static_cast<float>(numLevels - 1)).y + TopMargin;
}

const ChaptersSO& ChaptersSO::Main() {
    return Runtime::Current().Singleton<PackagedChapters>();
}

const Chapter* ChaptersSO::WithId(std::string_view chapterID) const {
    const auto found = std::ranges::find(chapters, chapterID, &Chapter::chapterID);
    return found == chapters.end() ? nullptr : &*found;
}

const Chapter* ChaptersSO::WithLevel(int levelNumber) const {
    for (const Chapter& chapter : chapters)
        if (levelNumber >= chapter.MinLevel() && levelNumber <= chapter.MaxLevel()) return &chapter;
    return nullptr;
}

} // namespace Orvak::Velmora
