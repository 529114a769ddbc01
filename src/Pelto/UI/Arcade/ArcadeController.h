#pragma once

#include "Base/Event.h"
#include "Pelto/Reactive/Variable.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"

namespace Orvak::Pelto::UI::Arcade {

class ArcadeFactoryStack;

/// The root of the arcade, the SDK's menu over the game. It is visible exactly while a panel is open.
class ArcadeController final {
public:
    explicit ArcadeController(ArcadeFactoryStack& stack);

    [[nodiscard]] ArcadeFactoryStack& Stack() const { return _stack; }
    [[nodiscard]] IReadableData<bool> Visible() const { return _visible; }

    /// Does nothing while it is visible. Throws `std::out_of_range` for a kind that cannot be opened from the game.
    void OpenArcade(ArcadePanelType panelType);
    bool RequestNavigateBack();

    Event<bool> OnArcadeVisibilityChanged;

private:
    void SetVisible(bool visible);

    ArcadeFactoryStack& _stack;
    Variable<bool> _visible{false};
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI::Arcade
