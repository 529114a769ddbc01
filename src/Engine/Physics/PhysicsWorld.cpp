/*
 * Keeps the enabled colliders by id and answers queries by testing each one. After a fixed step it
 * moves the bodies first and then reports the pairs that have begun to overlap, so that handlers
 * see the new positions. Handlers may switch colliders off, so pairs are looked up again by id
 * before they are reported.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Base/Runtime.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Orvak::Engine {

PhysicsWorld& PhysicsWorld::Current() {
    auto& world = Runtime::Current().Singleton<PhysicsWorld>();
    // Checked on each call, so that a world first used before the application exists is connected
    // by a later one.
    if (!world._step.IsConnected() && Application::Exists()) {
        world._step = Application::Current().AfterFixedUpdate.Connect([&world] {
            world.MoveBodies();
            world.ReportNewOverlaps();
        });
    }
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    // A fresh id on each enabling makes a collider's overlaps count as new when it is switched
    // back on.
    collider._id = ++_lastId;
    _colliders.emplace(collider._id, &collider);
    RefreshMoving(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The id becomes zero, so a second removal, as from the destructor after `OnDisabled`, finds
    // nothing to erase.
    const Id id = std::exchange(collider._id, 0);
    if (auto* world = Runtime::Exists() ? Runtime::Current().Find<PhysicsWorld>() : nullptr) {
        world->_colliders.erase(id);
        world->_moving.erase(id);
    }
}

void PhysicsWorld::RefreshMoving(const Collider& collider) {
    _moving.erase(collider._id);
    // `FindOverlaps` looks up each moving id among the colliders, so one outside the world must
    // not get in.
    if (collider._id != 0 && collider.IsMoving()) _moving.insert(collider._id);
}

void PhysicsWorld::SetInMotion(Body& body) {
    // The flag keeps a body from being listed twice; `MoveBodies` clears it when the body comes to
    // rest.
    if (!std::exchange(body._inMotion, true)) _bodies.emplace_back(&body);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point) const {
    Collider* deepest = nullptr;
    float deepestGap = 0;
    for (const auto& [id, collider] : _colliders) {
        const float gap = collider->Shape().GapTo({point});
        // The first match may just touch the point, but a later one must be strictly deeper, so
        // equals keep the earlier.
        if (deepest ? gap < deepestGap : gap <= 0) {
            deepest = collider;
            deepestGap = gap;
        }
    }
    return deepest;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    direction = direction.Normalized();
    std::optional<RayHit> first;
    for (const auto& [id, collider] : _colliders) {
        const auto distance = collider->Shape().DistanceAlong(origin, direction);
        // The limit is tested only until there is a hit, as anything nearer is within it too.
        if (distance && (first ? *distance < first->distance : *distance <= maxDistance)) {
            first = RayHit{collider, origin + direction * *distance, *distance};
        }
    }
    return first;
}

void PhysicsWorld::MoveBodies() {
    std::erase_if(_bodies, [](const Handle<Body>& body) {
        if (body) body->_inMotion = body->Velocity() != Vec2{};
        return !body || !body->_inMotion;
    });
    for (const Handle<Body>& body : _bodies) {
        // A velocity set on a body that is not running keeps it listed but does not move it.
        if (body->IsRunning())
            body->Owner().SetPosition(body->Owner().Position() + body->Velocity() * Time::FixedDelta);
    }
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() const {
    std::vector<Overlap> overlaps;
    for (const Id moverId : _moving) {
        const Collider& mover = *_colliders.at(moverId);
        const ColliderShape shape = mover.Shape();
        for (const auto& [id, other] : _colliders) {
            // Two moving colliders would find each other twice: 3 and 7 are paired when 3 is the
            // mover and skipped when 7 is.
            const bool seenFromOtherSide = other->IsMoving() && id < moverId;
            if (seenFromOtherSide || &other->Owner() == &mover.Owner()) continue;
            if (const float gap = shape.GapTo(other->Shape()); gap < 0) overlaps.push_back({moverId, gap, id});
        }
    }
    std::sort(overlaps.begin(), overlaps.end());
    return overlaps;
}

void PhysicsWorld::ReportNewOverlaps() {
    const auto touchingBefore = std::exchange(_touching, {});
    for (const Overlap& overlap : FindOverlaps()) {
        // Ascending ids give a pair the same key whichever of the two is the mover.
        const std::pair<Id, Id> pair = std::minmax(overlap.mover, overlap.other);
        // Noted even when not reported, so a lasting overlap is raised once, while a pair that
        // parts drops out and can be raised again.
        _touching.insert(pair);
        if (touchingBefore.contains(pair) || !_colliders.contains(pair.first) || !_colliders.contains(pair.second)) {
            continue;
        }
        Collider& mover = *_colliders.at(overlap.mover);
        Collider& other = *_colliders.at(overlap.other);
        Guarded([&] { mover.Entered(other); });
        Guarded([&] { other.Entered(mover); });
    }
}

} // namespace Orvak::Engine
