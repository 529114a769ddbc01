#pragma once

namespace Orvak::Tessarin {

class Bubble;

/// Names a bubble for a step that runs later. It turns null once the bubble has gone back to its pool, so the step
/// never hits the same object handed out again.
class BubbleRef final {
public:
    BubbleRef(Bubble& bubble);

    [[nodiscard]] Bubble* Get() const;
    [[nodiscard]] bool IsOnBoard() const;

private:
    Bubble* _bubble;
    unsigned _life;
};

} // namespace Orvak::Tessarin
