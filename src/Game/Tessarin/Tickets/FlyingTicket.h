#pragma once

#include "Base/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Tessarin {

/// A collected ticket on its way to the HUD's counter. It is a pooled element of a canvas.
class FlyingTicket final : public Engine::Component {
public:
    /// Takes screen points. On arrival it raises `TicketArrivedEvent` and returns to its pool.
    void Fly(Vec2 start, Vec2 target);

private:
    void OnCreated() override;
    void OnDisabled() override;
};

} // namespace Orvak::Tessarin
