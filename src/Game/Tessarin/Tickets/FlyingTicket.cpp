/*
 * Moves a pooled ticket image to its target with one tween per axis, then announces the arrival
 * and gives the object back.
 */
#include "Game/Tessarin/Tickets/FlyingTicket.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Ui.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/EventManager.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Round/GameplayEvents.h"

namespace Orvak::Tessarin {

using namespace Engine;

void FlyingTicket::OnCreated() {
    Ui::Build(*this, Ui::Image{.sprite = Art::Picture("Icons/Ticket")}.Size(34).Anchor(Ui::At::Center));
}

void FlyingTicket::OnDisabled() {
    Tweens::Kill(*this);
}

void FlyingTicket::Fly(Vec2 start, Vec2 target) {
    constexpr float duration = GameplayConstants::TicketFlyingDuration;
    Owner().FindInParents<Ui::Canvas>()->LayOut();
    Owner().SetPosition(start);
    // The opposite easings bend the path into an arc: at half time x has covered about 29% of its
    // way and y about 71%. Both tweens last equally long, so the end of the vertical one stands
    // for both.
    Tweens::MoveX(Owner(), target.x, duration).SetEase(Ease::InSine);
    Tweens::MoveY(Owner(), target.y, duration).SetEase(Ease::OutSine).OnComplete([this] {
        EventManager::RaiseEvent(TicketArrivedEvent{});
        ReturnToPool(Owner());
    });
}

} // namespace Orvak::Tessarin
