/*
 * Stores a body's velocity and, unless it is zero, enlists the body for movement.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Orvak::Engine {

void Body::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (velocity != Vec2{}) PhysicsWorld::Current().SetInMotion(*this);
}

} // namespace Orvak::Engine
