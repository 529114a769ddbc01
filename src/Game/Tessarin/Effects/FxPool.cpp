/*
 * Owns the link between kinds of things and the pools that hold their effects. The constructor
 * creates the pools below one root, Initialize prepares them and lets Show take effects out, and
 * Reset passes on to all of them.
 */
#include "Game/Tessarin/Effects/FxPool.h"

#include "Game/Tessarin/Effects/EffectTemplates.h"

namespace Orvak::Tessarin {
namespace {

constexpr float EffectLifetime = 1;

ObjectPool* PoolOf(Engine::Object& root, ObjectPool::Template build) {
    const auto timed = [build = std::move(build)](Engine::Object& effect) {
        // The template runs first and the timer is added to the same object, so the templates need
        // not know that they are pooled.
        build(effect);
        effect.Add<AutoKillPooled>(EffectLifetime);
    };
    return &ObjectPool::Create(root, "Effect", timed, 1);
}

template <class Kind>
ObjectPool* PoolOf(Engine::Object& root, Kind type) {
    // The explicit Template type picks the overload above. A bare lambda would match this function
    // template better, and it would call itself.
    return PoolOf(root, ObjectPool::Template([type](Engine::Object& effect) { EffectTemplates::Build(effect, type); }));
}

} // namespace

FxPool::FxPool(Engine::Object& root) : _root(root) {
    for (const auto type : AllOf<ColorBubbleType>()) _colors[type] = PoolOf(root, type);
    for (const auto type : AllOf<BlockerBubbleType>()) _blockers[type] = PoolOf(root, type);
    for (const auto type : AllOf<BoosterBubbleType>()) _boosters[type] = PoolOf(root, type);
    for (const auto type : AllOf<CollectableBubbleType>()) _collectables[type] = PoolOf(root, type);
    // Covers are listed by hand, so a pool exists for just these two types.
    for (const auto type : {CoverType::Ice, CoverType::Cloud}) _covers[type] = PoolOf(root, type);
    _leaf = PoolOf(root, ObjectPool::Template(EffectTemplates::BuildLeaf));
    _energy = PoolOf(root, ObjectPool::Template(EffectTemplates::BuildEnergy));
    _ticket = PoolOf(root, ObjectPool::Template(EffectTemplates::BuildTicket));
}

void FxPool::Initialize() {
    _isInitialized = true;
    // Expects an ObjectPool on each child of the root, so nothing else may be placed there.
    for (Engine::Object* pool : _root.Children()) pool->Get<ObjectPool>()->Initialize();
}

void FxPool::Show(ObjectPool& pool, Vec2 position) const {
    // Without Initialize this does nothing, so callers need not ask whether anybody is watching.
    if (_isInitialized) pool.GetObject().SetPosition(position);
}

void FxPool::Reset() {
    for (Engine::Object* pool : _root.Children()) pool->Get<ObjectPool>()->Reset();
}

} // namespace Orvak::Tessarin
