#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"
#include "Game/Tessarin/Launcher/EnergyOrb.h"
#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Tessarin {

class Bubble;
class ColorBubble;
class ObjectPool;
class Playfield;

/// The launcher's deck: the bubble to shoot, the one after it, the count, and the special bubbles that are loaded over
/// the first.
class PlayerBubbles final : public Engine::Component {
public:
    explicit PlayerBubbles(Playfield& field) : _field(field) {}

    /// Prepares for the playfield's level, whatever the deck was doing.
    void Initialize();
    void OnGameContinued();

    /// Includes the bubble in the launcher.
    [[nodiscard]] int NumBubblesLeft() const { return _numBubblesLeft; }
    [[nodiscard]] bool HasBubblesLeftToShoot() const { return _numBubblesLeft > 0; }
    /// What a shot would fire now; null while nothing can be fired.
    [[nodiscard]] Bubble* CurrentBubble() const { return _swappingBubbles ? nullptr : _currentBubble; }
    [[nodiscard]] ColorBubble* SecondaryBubble() const { return _secondaryBubble; }
    [[nodiscard]] const EnergyOrb& Orb() const { return _orb; }
    [[nodiscard]] Vec2 LastShotDir() const { return _lastShotDir; }
    /// True from the loading of a special bubble until its shot has been resolved.
    [[nodiscard]] bool IsSpecialBubbleActive() const { return _isSpecialBubbleActive; }
    [[nodiscard]] bool IsPlayingEndGameSequence() const { return _isPlayingEndGameSequence; }
    /// Whether the bubbles could be swapped or the orb released.
    [[nodiscard]] bool IsAtRest() const;

    /// Fires the current bubble from the height of `hitPoint`.
    void ShootBubble(Vec2 shootDir, Vec2 hitPoint);
    /// The game logic is done with this shot. If it was special, the launcher's own bubble comes back.
    void OnShotResolved(const Bubble& shot);

    void SwapBubbles();
    void FillEnergyOrb();
    /// Releases the orb's bubble into the launcher, if the orb is full.
    void CreateEnergyBubble();
    /// These two wait for `delay` if the next bubble is still moving in, and then until the launcher is still.
    void CreatePurchasableBoosterBubble(std::string_view type, float delay);
    void CreateBoosterColorBubble(ColorBubbleType color, float delay);

    /// Pops the bubbles that are left of a won level for points, then has the win popup opened.
    void PlayEndOfGameSequence();

    Event<bool> OnSpecialBubbleActive;
    Event<> Fired;

private:
    void Deal(int numBubbles);
    Task<> SpawnInitialBubbles();
    ColorBubble& SpawnAt(Vec2 position);
    void CountShot(Bubble& shot);
    void UseUpPrimaryBubble();
    Task<> SpawnNextBubble();
    Task<> Swap();
    Task<> ReleaseEnergyBubble();
    Task<> LoadSpecialBubble(ObjectPool* pool, float delay);
    Bubble& TakeSpecialBubble(ObjectPool& pool, Vec2 position);
    void PutAwaySpecialBubble();
    void SetSpecialBubbleActive(bool active);
    Task<> PopRemainingBubbles();

    Playfield& _field;
    EnergyOrb _orb;
    /// Null from a shot until the next bubble has moved in.
    ColorBubble* _primaryBubble = nullptr;
    ColorBubble* _secondaryBubble = nullptr;
    Bubble* _specialBubble = nullptr;
    Bubble* _currentBubble = nullptr;
    Task<> _loading;
    Vec2 _lastShotDir;
    int _numBubblesLeft = 0;
    int _powerUpFireflyMove = 0;
    /// Refills overlap: the next may begin while the last one's second bubble is still on its way.
    int _runningRefills = 0;
    bool _swappingBubbles = false;
    bool _isSpecialBubbleActive = false;
    bool _isPlayingEndGameSequence = false;
};

} // namespace Orvak::Tessarin
