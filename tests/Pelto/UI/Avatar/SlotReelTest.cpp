/*
 * Spins a screen reel by hand in fixed steps of 0.02 seconds, without any view, and inspects the
 * item controllers it moves. A reel must be constructed first, which hands its items to the
 * fixture; a spin then runs until the reel signals its result. The position nearest zero marks the
 * centre, where the winner has to end up.
 */
#include "Pelto/UI/Avatar/SlotMachine/SlotReel.h"

#include "support/RunFixture.h"

namespace Orvak::Pelto::Avatar {
namespace {

class SlotReelTest : public Testing::RunFixture {
protected:
    static ScreenMetadata Screen(std::string id, std::string rarity = "common") {
        return {{std::move(id), std::move(rarity)}};
    }

    void Construct(ScreenSlotReelController& reel) {
        // One test builds several reels in turn; without clearing, the indices would still point
        // at the items of the first.
        _items.clear();
        reel.ConstructSlotReel(SlotReel::ConstructionData(), [this](const SlotReelController::ItemPointer& item) {
            _items.push_back(std::static_pointer_cast<ScreenSlotReelItemController>(item));
        });
    }

    /// Returns the number of steps until the result.
    static int SpinToTheEnd(SlotReelController& reel, const SlotReelSpinData& spin) {
        // The handler writes to a local flag, so its subscription is kept in a group that ends
        // with this function and not with the reel.
        SubscriptionGroup group;
        bool stopped = false;
        reel.ShowResultTrigger().Subscribe([&] { stopped = true; }).AddTo(group);
        reel.StartSpin(spin);
        int steps = 0;
        // The limit of 1000 steps, 20 simulated seconds, makes a reel that never stops fail
        // instead of hang.
        for (; !stopped && steps < 1000; ++steps) reel.FixedStep(0.02f);
        return steps;
    }

    std::vector<std::shared_ptr<ScreenSlotReelItemController>> _items;
};

TEST_F(SlotReelTest, EverySpinEndsWithTheWinnerOnTheCentreAndInThePreview) {
    const GeneratedInventoryMetadata catalogue{.screens = {Screen("screen_1"), Screen("screen_2")}};
    ScreenSlotReelController reel(catalogue, false);
    Construct(reel);
    std::string previewed;
    reel.MetadataChangedTrigger().Subscribe(
        [&](const std::optional<ScreenMetadata>& screen) { previewed = screen->id; });

    // The durations vary where the reel is when it begins to stop.
    for (int spin = 0; spin < 20; ++spin) {
        // The top speed goes from 1200 to 1333 over the twenty spins. screen_9 is not in the
        // catalogue, so it cannot appear as a filler and be mistaken for the winner.
        const SlotReelSpinData data{
            .TopSpeed = 1200 + 7.0f * static_cast<float>(spin), .WinningMetadata = {.screen = Screen("screen_9")}};
        // The phases add up to 2.75 seconds; the tolerance allows roughly 134 to 141 steps.
        EXPECT_NEAR(SpinToTheEnd(reel, data) * 0.02, 0.4 + 1.25 + 0.1 + 1, 0.07);

        const auto centre = std::ranges::min(
            _items, {}, [](const auto& item) { return std::abs(item->VerticalAnchorPosition().Value()); });
        EXPECT_NEAR(centre->VerticalAnchorPosition().Value(), 0, 0.1);
        EXPECT_EQ(centre->CurrentMetadata()->id, "screen_9");
        EXPECT_EQ(previewed, "screen_9");
    }
}

TEST_F(SlotReelTest, OnlyTheWinnerGetsBadgesThoughFillersLookTheSame) {
    const GeneratedInventoryMetadata catalogue{.screens = {Screen("screen_1")}};
    ScreenSlotReelController reel(catalogue, false);
    Construct(reel);
    SpinInventoryMetadata result{.screen = Screen("screen_1")};
    // The winner has the same id as the fillers, so the badges cannot be assigned by comparing
    // ids.
    result.screen.isNew = true;

    // The same items serve all three spins, so a badge left over from an earlier winner would be
    // noticed.
    for (int spin = 0; spin < 3; ++spin) {
        SpinToTheEnd(reel, {.WinningMetadata = result});
        reel.AnimateWinningItem(result);
        for (const auto& item : _items) {
            const bool isWinner = std::abs(item->VerticalAnchorPosition().Value()) < 1;
            EXPECT_EQ(item->HasRarityBadge().Value(), isWinner);
            EXPECT_EQ(item->HasNewBadge().Value(), isWinner);
        }
    }
}

TEST_F(SlotReelTest, ARareReelStartsOnARareItem) {
    GeneratedInventoryMetadata catalogue{.screens = std::vector(4, Screen("screen_1"))};
    catalogue.screens.push_back(Screen("screen_10", "rare"));
    // Only one of five items is rare. An even random pick would pass all five attempts once in
    // 3125 runs.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ScreenSlotReelController reel(catalogue, true);
        Construct(reel);
        EXPECT_EQ(_items[SlotReel::ItemsBelowCount]->CurrentMetadata()->rarity, "rare");
    }
}

TEST_F(SlotReelTest, AnEmptyCatalogueStillShowsTheWinner) {
    const GeneratedInventoryMetadata catalogue;
    // A rare start is requested although there is nothing to pick from, so construction must cope
    // with an empty list.
    ScreenSlotReelController reel(catalogue, true);
    Construct(reel);
    SpinToTheEnd(reel, {.WinningMetadata = {.screen = Screen("screen_9")}});
    // The fillers stay without metadata; the one item that has some got it from the spin's result.
    EXPECT_EQ(std::ranges::count_if(_items, [](const auto& item) { return item->CurrentMetadata().has_value(); }), 1);
}

} // namespace
} // namespace Orvak::Pelto::Avatar
