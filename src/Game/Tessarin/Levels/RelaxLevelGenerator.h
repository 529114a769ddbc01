#pragma once

#include "Game/Tessarin/Levels/LevelInfo.h"

namespace Orvak::Tessarin {

/// Builds relax levels by stacking authored chunks of rows in a random order and in random colours.
struct RelaxLevelGenerator {
    using Chunk = std::vector<LevelRow>;

    static constexpr int RowsInChunk = 10;
    static constexpr int ColsInChunk = 10;

    std::string BackgroundSprite;
    /// At least two. Their random slots stay below `availableColorsNum`.
    std::vector<Chunk> chunkTemplates;
    int availableColorsNum = 0;
    int chunks = 0;
    int numBubbles = 0;

    /// From assets/Data/RelaxMode.json and the chunks in assets/Levels/Relax, read once.
    static const RelaxLevelGenerator& Main();

    [[nodiscard]] LevelInfo GenerateLevel() const;
    [[nodiscard]] std::vector<ColorBubbleType> RandomAvailableColors() const;
    /// No chunk follows itself.
    [[nodiscard]] std::vector<LevelRow> GenerateTiles() const;
    /// Appends the chunk with its random slots exchanged among each other.
    void AttachChunk(std::vector<LevelRow>& tiles, const Chunk& chunkRows) const;
};

} // namespace Orvak::Tessarin
