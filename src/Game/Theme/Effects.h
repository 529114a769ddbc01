#pragma once

#include "Engine/Ui/Node.h"
#include "Engine/World/ParticleSystem.h"

/// The particle effects of screens and popups, in canvas units.
namespace Orvak::Velmora::Effects {

using Ref = Engine::Handle<Engine::ParticleSystem>;

// These wait for `Play`, and then burst from the middle of their parent.
/// Small copies of a picture, such as coins, that leap up and fall.
Ui::Node Fountain(std::string_view picture, Ref* ref);
Ui::Node StarBurst(Ref* ref);
Ui::Node Confetti(Ref* ref);

/// Sparks that keep twinkling in an area around the middle of their parent.
Ui::Node Twinkle(Vec2 area, float perSecond = 4);

} // namespace Orvak::Velmora::Effects

namespace Orvak::Tessarin {
namespace Effects = Velmora::Effects;
}
