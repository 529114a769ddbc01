#pragma once

#include "Game/Tessarin/Levels/BubbleTypes.h"

namespace Orvak::Engine {
class Object;
}

/// Each makes `effect` into the burst of one kind of thing. It plays whenever it is activated, for under a second.
namespace Orvak::Tessarin::EffectTemplates {

void Build(Engine::Object& effect, ColorBubbleType type);
void Build(Engine::Object& effect, BlockerBubbleType type);
void Build(Engine::Object& effect, BoosterBubbleType type);
void Build(Engine::Object& effect, CollectableBubbleType type);
void Build(Engine::Object& effect, CoverType type);
void BuildLeaf(Engine::Object& effect);
void BuildEnergy(Engine::Object& effect);
void BuildTicket(Engine::Object& effect);

} // namespace Orvak::Tessarin::EffectTemplates
