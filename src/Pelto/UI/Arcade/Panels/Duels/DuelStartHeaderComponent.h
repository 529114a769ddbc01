/*
 * Provides the start panel's header, a back button wrapped in a fader. The panel's controller
 * passes in its own play animation, from which the header controller makes the fader's controller.
 * The view attaches the fader to the whole bar in Build and connects it in BindContents, so the
 * animation acts on the bar as one piece.
 */
#pragma once

#include "Pelto/UI/Animation/InteractableContentsFader.h"
#include "Pelto/UI/Arcade/Headers/Header.h"

namespace Orvak::Pelto::UI::Arcade {

/// A back button that follows the panel's play fader.
class DuelStartHeaderComponentController final : public HeaderComponentControllerBase {
public:
    DuelStartHeaderComponentController(ContentsFaderController fader, const AnimationController& playFadeAnimation)
        : HeaderComponentControllerBase(std::move(fader)), _playFader(playFadeAnimation, Curve::Falling(0, 1), true) {}

    [[nodiscard]] const InteractableContentsFaderController& PlayFader() const { return _playFader; }

private:
    InteractableContentsFaderController _playFader;
};

class DuelStartHeaderComponent final : public HeaderComponent<DuelStartHeaderComponentController> {
private:
    void Build() override {
        const Ui::Node bar = HeaderBar(Call(&DuelStartHeaderComponentController::NavigateBack), {});
        Ui::Build(*this, Ui::Box{.children = {bar.With(&_controls)}});
    }

    // _controls is filled by Build, which therefore has to run first.
    void BindContents() override { _controls->Setup(Controller().PlayFader()); }

    Engine::Handle<InteractableContentsFader> _controls;
};

} // namespace Orvak::Pelto::UI::Arcade
