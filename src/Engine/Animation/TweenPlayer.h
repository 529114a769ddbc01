#pragma once

#include "Base/Event.h"
#include "Engine/Animation/Tween.h"

namespace Orvak::Engine {

/// Advances the run's tweens once a frame, in the order in which they were started.
class TweenPlayer final {
public:
    ~TweenPlayer();

    static TweenPlayer& Current();

    std::shared_ptr<Timeline> Start(std::shared_ptr<Timeline> timeline);
    [[nodiscard]] std::vector<Tween> TweensOf(const Object& target) const;

private:
    void Step();
    void DropEnded();

    std::vector<std::shared_ptr<Timeline>> _timelines;
    Connection _step;
};

} // namespace Orvak::Engine
