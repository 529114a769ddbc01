#pragma once

#include "Pelto/UI/Interstitials/InterstitialControllerBase.h"
#include "Pelto/UI/Particles/ParticleEngine.h"

namespace Orvak::Pelto::UI::Interstitials {

/// The base of every interstitial's view: it dims what lies beneath, runs the animation and ends with its controller.
class InterstitialBehaviour : public View {
protected:
    /// `contents` is given the safe area.
    void BuildInterstitial(std::string name, const Ui::Node& contents);
    /// The controller must live as long as the view.
    void BindInterstitial(InterstitialControllerBase& controller);

    void Update() override;

private:
    InterstitialControllerBase* _controller = nullptr;
    Ui::ElementRef _background;
    Ui::ElementRef _contents;
    Connection _destroyed;
};

/// The view of a celebration: a picture in a glow, and text and buttons beneath it.
class CelebrationView : public InterstitialBehaviour {
protected:
    struct Layout {
        std::string name;
        Color glow;
        Ui::Node picture;            ///< Fades in with the glow.
        ParticlePositions particles; ///< Burst from the glow's centre.
        Ui::Nodes texts;
        Ui::Nodes buttons;
        bool hasCloseButton = true;
    };

    void BuildCelebration(const Layout& layout);
    void BindCelebration(CelebrationControllerBase& controller);

    [[nodiscard]] ParticleEngine& Particles() const { return *_particleEngine; }
    /// Holds the texts and buttons, for a subclass that fades them on its own account.
    [[nodiscard]] const Ui::ElementRef& Message() const { return _message; }

    void Update() override;

private:
    Ui::ElementRef _picture;
    Ui::ObjectRef _glow;
    Ui::ElementRef _information;
    Ui::ElementRef _message;
    Ui::ButtonRef _closeButton;
    Engine::Handle<ParticleEngine> _particleEngine;
    std::function<void()> _close;
};

/// A large picture in the middle of a loose ring of small ones, which take the given slots in turn.
ParticlePositions BurstAround(ParticleSpriteType centre, const std::vector<ParticleSpriteType>& ring);

/// The middle of a button, in screen pixels.
Vec2 TapPosition(const Ui::ButtonRef& button);

} // namespace Orvak::Pelto::UI::Interstitials
