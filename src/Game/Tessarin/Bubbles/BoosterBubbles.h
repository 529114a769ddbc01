#pragma once

#include "Game/Tessarin/Board/Level.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

/// A bomb on the board. It goes off when a shot lands beside it or a blast takes it.
class BoosterBubble : public Bubble {
public:
    [[nodiscard]] BoosterBubbleType Type() const { return _type; }

    /// What its blast takes, itself included.
    virtual BubbleList Resolve(const Level& level, Bubble* shotBubble) = 0;
    void ShowExplosionFx(FxPool& fxPool) final;

protected:
    BoosterBubble(Playfield& field, BoosterBubbleType type);

private:
    BoosterBubbleType _type;
};

/// Takes its six neighbours.
class BombBubble final : public BoosterBubble {
public:
    explicit BombBubble(Playfield& field) : BoosterBubble(field, BoosterBubbleType::Bomb) {}
    BubbleList Resolve(const Level& level, Bubble* shotBubble) override;
};

/// Takes its row.
class HorizontalBombBubble final : public BoosterBubble {
public:
    explicit HorizontalBombBubble(Playfield& field) : BoosterBubble(field, BoosterBubbleType::HorizontalBomb) {}
    BubbleList Resolve(const Level& level, Bubble* shotBubble) override;
};

/// Takes every bubble on the screen that has the shot's colour.
class ColorBombBubble final : public BoosterBubble {
public:
    explicit ColorBombBubble(Playfield& field) : BoosterBubble(field, BoosterBubbleType::ColorBomb) {}
    BubbleList Resolve(const Level& level, Bubble* shotBubble) override;
};

/// A bubble that is loaded over the launcher's own. It pulses while it waits there.
class LoadedBubble : public Bubble {
protected:
    using Bubble::Bubble;

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// The energy orb's bubble.
class SpecialBubble final : public LoadedBubble {
public:
    static constexpr int BlastRadius = 2;

    explicit SpecialBubble(Playfield& field);
};

/// A booster that the player has bought and shoots.
class PurchasableBoosterBubble : public LoadedBubble {
public:
    /// Its booster id.
    [[nodiscard]] std::string_view Type() const { return _type; }

    /// What its blast takes once it has landed against `touchedBubble`.
    virtual BubbleList Resolve(const Level& level, Bubble& touchedBubble) = 0;

protected:
    PurchasableBoosterBubble(Playfield& field, std::string_view type);

private:
    std::string_view _type;
};

/// Takes its six neighbours.
class BombBoosterBubble final : public PurchasableBoosterBubble {
public:
    explicit BombBoosterBubble(Playfield& field)
        : PurchasableBoosterBubble(field, PurchasableBoosterBubbleType::CircleBomb) {}
    BubbleList Resolve(const Level& level, Bubble& touchedBubble) override;
};

/// Takes the touched bubble's row.
class HorizontalBombBoosterBubble final : public PurchasableBoosterBubble {
public:
    explicit HorizontalBombBoosterBubble(Playfield& field)
        : PurchasableBoosterBubble(field, PurchasableBoosterBubbleType::HorizontalBomb) {}
    BubbleList Resolve(const Level& level, Bubble& touchedBubble) override;
};

/// Takes the touched bubble's colour from the lowest row and the `MaxRowsToExplode` rows above it.
class RainbowBoosterBubble final : public PurchasableBoosterBubble {
public:
    static constexpr int MaxRowsToExplode = 5;

    explicit RainbowBoosterBubble(Playfield& field)
        : PurchasableBoosterBubble(field, PurchasableBoosterBubbleType::RainbowBubble) {}
    BubbleList Resolve(const Level& level, Bubble& touchedBubble) override;
};

} // namespace Orvak::Tessarin
