#pragma once

#include "Engine/Physics/Physics.h"

#include <map>
#include <set>

namespace Orvak::Engine {

/// The run's running colliders and moving bodies, stepped after each fixed update.
class PhysicsWorld final {
public:
    /// The world, joined to the current application's frame.
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    /// Does nothing for a collider that is not in the world, also after the run's end.
    static void Remove(Collider& collider);
    void RefreshMoving(const Collider& collider);
    void SetInMotion(Body& body);

    [[nodiscard]] Collider* OverlapPoint(Vec2 point) const;
    [[nodiscard]] std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

private:
    /// Rises with each enabling, which gives every report a repeatable order.
    using Id = std::uint64_t;

    struct Overlap {
        Id mover;
        float gap;
        Id other;

        auto operator<=>(const Overlap&) const = default;
    };

    void MoveBodies();
    [[nodiscard]] std::vector<Overlap> FindOverlaps() const;
    void ReportNewOverlaps();

    std::map<Id, Collider*> _colliders;
    std::set<Id> _moving;
    std::set<std::pair<Id, Id>> _touching;
    std::vector<Handle<Body>> _bodies;
    Id _lastId = 0;
    Connection _step;
};

} // namespace Orvak::Engine
