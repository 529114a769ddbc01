#pragma once

#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

class BubbleCover;
class BubbleScale;
class Ticket;

/// A bubble that pops in groups of its colour. It may carry a cover and a ticket, which go back to their pools with it.
class ColorBubble : public Bubble {
public:
    ColorBubble(Playfield& field, ColorBubbleType type);

    [[nodiscard]] ColorBubbleType Type() const { return _type; }

    [[nodiscard]] Tessarin::CoverType CoverType() const;
    void AddCover(BubbleCover& cover);
    /// Lets go of the cover, which stays where it is. Null if there is none.
    BubbleCover* TakeCover();

    [[nodiscard]] bool HasTicket() const { return _ticket != nullptr; }
    [[nodiscard]] Tessarin::Ticket* Ticket() const { return _ticket; }
    void AddTicket(Tessarin::Ticket& ticket);
    /// Returns the ticket, which must be there, to its pool.
    void RemoveTicket();

    void Blink();
    void ShowExplosionFx(FxPool& fxPool) override;
    void PrepareToFall(FxPool& fxPool) override;
    void Explode() override;
    void Fall() override;

protected:
    void OnEnabled() override;

private:
    void SetPictureOffset(Vec2 offset) override;
    void ShowLastFace(std::string_view face);

    ColorBubbleType _type;
    BubbleCover* _cover = nullptr;
    Tessarin::Ticket* _ticket = nullptr;
    bool _showsLastFace = false;
};

/// The colour bubble that the crab sells. It pulses and glows until it has been shot.
class BoosterColorBubble final : public ColorBubble {
public:
    using ColorBubble::ColorBubble;

    void EnableBoosterTraits(bool enable);

private:
    void OnCreated() override;
    void OnEnabled() override;

    BubbleScale* _bubbleScale = nullptr;
    Engine::Object* _aura = nullptr;
};

} // namespace Orvak::Tessarin
