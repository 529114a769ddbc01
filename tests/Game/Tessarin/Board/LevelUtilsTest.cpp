/*
 * Checks the geometry of the hexagonal board: rings around a slot, rows added at the bottom and
 * the slot where a shot lands.
 */
#include "Game/Tessarin/Board/LevelUtils.h"

#include <gmock/gmock.h>

#include <set>

namespace Orvak::Tessarin {
namespace {

TEST(Hex, ARingHoldsEachSlotAtItsDistanceOnce) {
    // One centre in an even and one in an odd row, since odd rows are shifted by half a tile and
    // have other neighbour columns.
    for (const Slot center : {Slot{4, 4}, Slot{5, 4}}) {
        std::set<std::pair<int, int>> inside{{center.Row, center.Column}};
        for (int radius = 1; radius <= 5; ++radius) {
            std::multiset<std::pair<int, int>> expected;
            // Walks over a copy, because `inside` grows in the loop; only slots not reached at a
            // smaller radius enter the expected ring.
            for (const auto& [row, column] : std::set(inside)) {
                for (const Slot next : Hex::Neighbours({row, column})) {
                    if (inside.emplace(next.Row, next.Column).second) expected.emplace(next.Row, next.Column);
                }
            }
            // A multiset keeps duplicates, so a slot that the ring returns twice makes the
            // comparison fail.
            std::multiset<std::pair<int, int>> ring;
            for (const Slot slot : Hex::Ring(center, radius)) ring.emplace(slot.Row, slot.Column);
            EXPECT_EQ(ring, expected) << radius;
        }
    }
}

TEST(Level, TheFirstAddedRowAlsoOpensTheSpareOne) {
    Level level(8, 10);
    level.AddBottomRow();
    EXPECT_EQ(level.Rows(), 10);
    level.AddBottomRow();
    EXPECT_EQ(level.Rows(), 11);
    // Row 9 exists by now, but as a shifted odd row it has no tenth tile.
    EXPECT_FALSE(level.IsValidTile({9, 9}));
    EXPECT_EQ(level.GetGround(), -1);
}

TEST(LevelUtils, AShotNeverLandsAboveTheBoardAndTiesGoToTheRightAtTheTop) {
    const Level level(2, 10);
    const auto layout = ScreenLayoutInfo::For({1, 1}, 2, 10);
    const Vec2 corner = layout.CalculatePosition({0, 0});

    EXPECT_FLOAT_EQ(layout.CalculatePosition({1, 0}).x, corner.x + 0.5f);
    // The target lies 5 units above the top row and is still brought down to it.
    EXPECT_EQ(LevelUtils::FindLandingSlot(level, {0, 0}, corner + Vec2{0, 5}, layout), (Slot{0, 0}));
    const float middle = (layout.CalculatePosition({0, 4}).x + layout.CalculatePosition({0, 5}).x) / 2;
    EXPECT_EQ(LevelUtils::NearestTopSlot(level, {middle, 0}, layout), (Slot{0, 5}));
}

} // namespace
} // namespace Orvak::Tessarin
