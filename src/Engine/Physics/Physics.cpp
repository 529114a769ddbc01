/*
 * Passes queries on to the current physics world, which normalises a ray's direction, so it may
 * have another length here.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Orvak::Engine::Physics {

Collider* OverlapPoint(Vec2 point) {
    return PhysicsWorld::Current().OverlapPoint(point);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance);
}

} // namespace Orvak::Engine::Physics
