#pragma once

#include "Base/Geometry.h"

#include <string>
#include <vector>

namespace Orvak::Velmora {

/// A map is laid out in units of its picture, from the middle of its bottom edge, and scaled to the screen's width.
namespace MapLayout {

inline constexpr float Width = 720;

/// The point of the winding path at which the level numbered `step` from 0 in its map lies. Fractions lie between.
Vec2 PathPoint(float step);
float HeightFor(int numLevels);

} // namespace MapLayout

struct ChapterLevel {
    /// The level's number less one.
    int levelIndex = 0;
    Vec2 localPosition;
};

struct Chapter {
    std::string chapterID;
    int chapterIndex = 0;
    /// The start of the names of its pictures in assets/Images/Game/Map.
    std::string picture;
    /// Never empty.
    std::vector<ChapterLevel> levelList;

    [[nodiscard]] int MinLevel() const { return levelList.front().levelIndex + 1; }
    [[nodiscard]] int MaxLevel() const { return levelList.back().levelIndex + 1; }
};

/// The chapters in order, from assets/Data/Chapters.json.
struct ChaptersSO {
    std::vector<Chapter> chapters;

    static const ChaptersSO& Main();

    // Null if there is none.
    [[nodiscard]] const Chapter* WithId(std::string_view chapterID) const;
    [[nodiscard]] const Chapter* WithLevel(int levelNumber) const;
};

} // namespace Orvak::Velmora
