/*
 * Builds relax levels by stacking randomly drawn board chunks. The settings and chunk templates
 * are loaded once; each generated level then gets its own colours, chunk order and slot order.
 * `Number` stays 0, which is what marks the level as relax.
 */
#include "Game/Tessarin/Levels/RelaxLevelGenerator.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Game/Tessarin/Core/ListShuffle.h"
#include "Game/Tessarin/Levels/FileUtils.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {
namespace {

RelaxLevelGenerator LoadGenerator() {
    const Dynamic settings = Json::Parse(Engine::Resources::Load("Data/RelaxMode").value());
    RelaxLevelGenerator generator{
        .BackgroundSprite = settings.At("BackgroundSprite").AsString(),
        .availableColorsNum = settings.At("availableColorsNum").AsInt(),
        .chunks = settings.At("chunks").AsInt(),
        .numBubbles = settings.At("numBubbles").AsInt(),
    };
    // Chunks are numbered from 1 without gaps: the first missing number ends the loading, and
    // later files are not seen.
    for (int number = 1; auto chunk = FileUtils::LoadBoard(fmt::format("Levels/Relax/{}", number)); ++number) {
        generator.chunkTemplates.push_back(std::move(*chunk));
    }
    return generator;
}

} // namespace

const RelaxLevelGenerator& RelaxLevelGenerator::Main() {
    // Loaded on the first call. If loading throws, the next call tries again.
    static const RelaxLevelGenerator generator = LoadGenerator();
    return generator;
}

LevelInfo RelaxLevelGenerator::GenerateLevel() const {
    // `Rows` and `Columns` come from constants, not from the tiles, so each template must have
    // exactly that size.
    return {
        .Rows = chunks * RowsInChunk,
        .Columns = ColsInChunk,
        .NumBubbles = numBubbles,
        .Star1Score = 100,
        .Star2Score = 200,
        .Star3Score = 300,
        .BackgroundSprite = BackgroundSprite,
        .Tiles = GenerateTiles(),
        .AvailableColors = RandomAvailableColors(),
        .Goals = {{CollectTicketsGoal{}}},
        .IsSuperAimAvailable = true,
        .IsRainbowBombAvailable = true,
        .IsHorizontalBombAvailable = true,
        .IsCircleBombAvailable = true,
    };
}

std::vector<ColorBubbleType> RelaxLevelGenerator::RandomAvailableColors() const {
    auto colors = AllOf<ColorBubbleType>();
    ListShuffle::Shuffle(colors);
    // Capped at the ten colours that exist. `AttachChunk` caps its slots by the same setting, so
    // each slot it hands out has a colour.
    return {colors.begin(), colors.begin() + std::min<std::size_t>(availableColorsNum, colors.size())};
}

std::vector<LevelRow> RelaxLevelGenerator::GenerateTiles() const {
    const int count = static_cast<int>(chunkTemplates.size());
    std::vector<LevelRow> tiles;
    int previous = Random::Shared().Range(0, count);
    for (int i = 0; i < chunks; ++i) {
        const int drawn = Random::Shared().Range(0, count - 1);
        // Draws among the other templates and steps over the previous one, so no chunk follows
        // itself. After template 1, a draw of 0 stays 0, while 1 and 2 become 2 and 3.
        previous = drawn < previous ? drawn : drawn + 1;
        AttachChunk(tiles, chunkTemplates.at(previous));
    }
    return tiles;
}

void RelaxLevelGenerator::AttachChunk(std::vector<LevelRow>& tiles, const Chunk& chunkRows) const {
    constexpr auto allSlots = AllOf<RandomBubbleType>();
    std::vector slots(allSlots.begin(), allSlots.begin() + std::min<std::size_t>(availableColorsNum, allSlots.size()));
    // One order for the whole chunk: tiles that shared a slot still do, and different slots stay
    // different, but a repeated template looks new.
    ListShuffle::Shuffle(slots);

    for (const LevelRow& row : chunkRows) {
        // `emplace_back` copies the row, so the template stays as it was loaded.
        for (TileInfo& tile : tiles.emplace_back(row).Tiles) {
            if (auto* random = std::get_if<RandomBubbleTileInfo>(&tile)) {
                // With the order Random3, Random1, Random2, a Random1 tile becomes Random3. A
                // template that uses a slot beyond the available colours makes `at` throw.
                random->Type = slots.at(static_cast<std::size_t>(random->Type));
            }
        }
    }
}

} // namespace Orvak::Tessarin
