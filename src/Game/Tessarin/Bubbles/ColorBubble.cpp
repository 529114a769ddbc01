/*
 * Keeps a colour bubble's cover, ticket and face in step with its use from the pool. Cover and
 * ticket hang below the bubble as child objects, so they move with it. Exploding or falling puts
 * on a last face, which keeps Blink off the picture until the next enabling. The booster variant
 * switches its pulse, layer and aura together.
 */
#include "Game/Tessarin/Bubbles/ColorBubble.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Bubbles/BubbleCover.h"
#include "Game/Tessarin/Bubbles/BubbleScale.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"
#include "Game/Tessarin/Tickets/Ticket.h"

namespace Orvak::Tessarin {

using namespace Engine;

ColorBubble::ColorBubble(Playfield& field, ColorBubbleType type) : Bubble(field, Art::Of(type)), _type(type) {}

void ColorBubble::OnEnabled() {
    Bubble::OnEnabled();
    // Dropping the pointers is enough: ObjectPool::ReturnObject has already sent pooled children
    // back to their own pools.
    _cover = nullptr;
    _ticket = nullptr;
    _showsLastFace = false;
}

CoverType ColorBubble::CoverType() const {
    return _cover ? _cover->Type() : CoverType::None;
}

void ColorBubble::AddCover(BubbleCover& cover) {
    _cover = &cover;
    cover.Owner().SetParent(&Owner());
    cover.Owner().SetLocalPosition({});
}

BubbleCover* ColorBubble::TakeCover() {
    // Moving up to the bubble's parent keeps the cover from being returned along with the bubble;
    // from here on the caller has to return it.
    if (_cover) _cover->Owner().SetParentKeepingPosition(Owner().Parent());
    return std::exchange(_cover, nullptr);
}

void ColorBubble::AddTicket(Tessarin::Ticket& ticket) {
    _ticket = &ticket;
    ticket.Owner().SetParent(&Owner());
}

void ColorBubble::RemoveTicket() {
    ReturnToPool(std::exchange(_ticket, nullptr)->Owner());
}

void ColorBubble::ShowExplosionFx(FxPool& fxPool) {
    fxPool.Show(fxPool.GetColorBubbleParticlePool(_type), Owner().Position());
}

void ColorBubble::PrepareToFall(FxPool&) {
    ShowLastFace("Fall");
}

void ColorBubble::Explode() {
    Bubble::Explode();
    ShowLastFace("Pop");
    Art::SetLayer(Picture(), Art::Layer::BoosterBubble);
    Tweens::Scale(Picture().Owner(), 1.25f, 0.04f);
}

void ColorBubble::Fall() {
    if (BubbleCover* cover = TakeCover()) ReturnToPool(cover->Owner());
    Bubble::Fall();
}

void ColorBubble::SetPictureOffset(Vec2 offset) {
    Bubble::SetPictureOffset(offset);
    // The cover is a child of the bubble and not of the picture, so it needs the same offset to
    // stay aligned.
    if (_cover) _cover->Owner().SetLocalPosition(offset);
}

void ColorBubble::Blink() {
    constexpr float duration = 0.16f;
    if (_showsLastFace) return;
    Picture().SetSprite(Art::Of(_type, "Blink"));
    After(duration, [this] {
        // Checked again because the bubble may explode or fall within the 0.16 seconds, and its
        // last face must stay.
        if (!_showsLastFace) RestorePicture();
    });
}

void ColorBubble::ShowLastFace(std::string_view face) {
    _showsLastFace = true;
    Picture().SetSprite(Art::Of(_type, face));
}

void BoosterColorBubble::OnCreated() {
    ColorBubble::OnCreated();
    _bubbleScale = &Picture().Owner().Add<BubbleScale>();
    _aura = &Art::Show(Picture().Owner(), "Bubbles/Aura", Art::Layer::Aura).Owner();
}

void BoosterColorBubble::OnEnabled() {
    ColorBubble::OnEnabled();
    // Switches the traits back on for a copy that lost them in its previous use.
    EnableBoosterTraits(true);
}

void BoosterColorBubble::EnableBoosterTraits(bool enable) {
    _bubbleScale->EnableScaling(enable);
    Art::SetLayer(Picture(), enable ? Art::Layer::BoosterBubble : Art::Layer::Bubble);
    _aura->SetActive(enable);
}

} // namespace Orvak::Tessarin
