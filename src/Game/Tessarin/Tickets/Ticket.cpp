/*
 * Builds a ticket from a glow, a plate and a picture, and animates the glow and the picture from
 * the global clock. No phase is stored per ticket, so all tickets pulse and swing in step.
 */
#include "Game/Tessarin/Tickets/Ticket.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"

namespace Orvak::Tessarin {
namespace {

constexpr double GlowAnimationSpeed = 2.5;
constexpr float GlowAnimationRange = 0.3f;
constexpr double TicketSwingSpeed = 20;
constexpr float TicketSwingRange = 5;
constexpr float GlowSize = 0.42f;
constexpr float PlateSize = 2.2f;
constexpr float PictureSize = 0.8f;

} // namespace

void Ticket::OnCreated() {
    _glow = &Art::Show(Owner(), "Effects/Glow", Art::Layer::Leaf);
    // Without a plate behind it, the ticket would be lost on the warm colours.
    Art::Show(Owner(), "Effects/Dot", Art::Layer::Ticket).Owner().SetScale(PlateSize);
    _picture = &Art::Show(Owner(), "Bubbles/Ticket", Art::Layer::Ticket);
    _picture->Owner().SetScale(PictureSize);
}

void Ticket::Update() {
    const double time = Engine::Time::SinceStart();
    // Without the sign, the sine peaks about every 1.26 s. The same value drives size and opacity:
    // at 0 the glow is invisible at scale 0.42, and at 1 it is opaque at 0.546.
    const auto shine = static_cast<float>(std::abs(std::sin(GlowAnimationSpeed * time)));
    _glow->Owner().SetScale(GlowSize * (1 + GlowAnimationRange * shine));
    _glow->SetColor(Colors::White.WithAlpha(shine));
    _picture->Owner().SetRotation(TicketSwingRange * static_cast<float>(std::sin(TicketSwingSpeed * time)));
}

} // namespace Orvak::Tessarin
