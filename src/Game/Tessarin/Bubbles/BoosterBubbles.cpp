/*
 * Works out which bubbles a blast takes, both for bombs that sit on the board and for boosters
 * shot from the launcher. Resolve only builds a list from the level; acting on it is left to the
 * caller. The colour blasts share one filter, and the launcher's bubbles put an aura and a draw
 * layer of their own on top of what Bubble sets up.
 */
#include "Game/Tessarin/Bubbles/BoosterBubbles.h"

#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Board/LevelUtils.h"
#include "Game/Tessarin/Bubbles/BubbleScale.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Effects/FxPool.h"

namespace Orvak::Tessarin {
namespace {

BubbleList With(BubbleList bubbles, Bubble* last) {
    bubbles.push_back(last);
    return bubbles;
}

/// Those of `bubbles` that are on the screen and have the colour of `sample`; none if that has no colour.
BubbleList VisibleLike(Bubble* sample, BubbleList bubbles) {
    // Without a colour to compare, the filter removes everything, so a colour blast then takes
    // only the booster that its caller appends.
    const auto* model = As<ColorBubble>(sample);
    std::erase_if(bubbles, [model](Bubble* bubble) {
        const auto* colored = As<ColorBubble>(bubble);
        return !model || !colored || colored->Type() != model->Type() || !colored->Visible();
    });
    return bubbles;
}

} // namespace

BoosterBubble::BoosterBubble(Playfield& field, BoosterBubbleType type) : Bubble(field, Art::Of(type)), _type(type) {}

void BoosterBubble::ShowExplosionFx(FxPool& fxPool) {
    fxPool.Show(fxPool.GetBoosterBubbleParticlePool(_type), Owner().Position());
}

BubbleList BombBubble::Resolve(const Level& level, Bubble*) {
    return With(LevelUtils::GetNeighbours(level, Slot()), this);
}

BubbleList HorizontalBombBubble::Resolve(const Level& level, Bubble*) {
    return level.Row(Row());
}

BubbleList ColorBombBubble::Resolve(const Level& level, Bubble* shotBubble) {
    return With(VisibleLike(shotBubble, level.Bubbles()), this);
}

void LoadedBubble::OnCreated() {
    // The base call comes first because it creates the picture that Picture() dereferences.
    Bubble::OnCreated();
    Picture().Owner().Add<BubbleScale>();
    Art::Show(Picture().Owner(), "Bubbles/Aura", Art::Layer::Aura);
}

void LoadedBubble::OnEnabled() {
    // The base call puts the picture on the ordinary bubble layer, so the booster layer has to be
    // set after it.
    Bubble::OnEnabled();
    Art::SetLayer(Picture(), Art::Layer::BoosterBubble);
}

SpecialBubble::SpecialBubble(Playfield& field) : LoadedBubble(field, Art::Picture("Bubbles/Energy")) {}

PurchasableBoosterBubble::PurchasableBoosterBubble(Playfield& field, std::string_view type)
    : LoadedBubble(field, Art::OfBooster(type)), _type(type) {}

BubbleList BombBoosterBubble::Resolve(const Level& level, Bubble&) {
    return With(LevelUtils::GetNeighbours(level, Slot()), this);
}

BubbleList HorizontalBombBoosterBubble::Resolve(const Level& level, Bubble& touchedBubble) {
    // The row is the touched bubble's, not the booster's own, since the two can lie in different
    // rows.
    return level.Row(touchedBubble.Row());
}

BubbleList RainbowBoosterBubble::Resolve(const Level& level, Bubble& touchedBubble) {
    BubbleList reach;
    const int ground = level.GetGround();
    // Both ends are included: with the ground at row 12 this reads rows 12 to 7, six in all. With
    // the ground at row 3 it stops at row 0.
    for (int row = ground; row >= std::max(ground - MaxRowsToExplode, 0); --row) {
        std::ranges::copy(level.Row(row), std::back_inserter(reach));
    }
    return With(VisibleLike(&touchedBubble, std::move(reach)), this);
}

} // namespace Orvak::Tessarin
