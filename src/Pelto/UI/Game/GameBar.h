/*
 * Declares the view of the game's top bar, which takes its controller by reference and doesn't
 * store it.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Game {

class GameBarController;

class GameBar final : public View {
public:
    // The controller must outlive the bar's bindings, because their observables call back into it.
    void Setup(GameBarController& controller);

private:
    void Build() override;

    Ui::ObjectRef _barBackground;
    Ui::ObjectRef _parentContainer;
};

} // namespace Orvak::Pelto::UI::Game
