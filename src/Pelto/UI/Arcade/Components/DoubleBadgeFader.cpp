/*
 * Runs a cycle of two equal halves, in which first the main badge and then the other stays, fades
 * out and is replaced.
 */
#include "Pelto/UI/Arcade/Components/DoubleBadgeFader.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI::Arcade {

void DoubleBadgeFader::Setup(float initialOffset, float showDuration, float fadeDuration) {
    SetEnabled(false);
    // A negative start lengthens the first showing: an offset of 2 adds two seconds.
    _elapsed = -initialOffset;
    _showDuration = showDuration;
    _fadeDuration = fadeDuration;
}

void DoubleBadgeFader::Update() {
    const float halfCycle = _showDuration + 2 * _fadeDuration;
    _elapsed += Engine::Time::Delta();
    if (_elapsed >= 2 * halfCycle) _elapsed = 0;

    const bool mainLeaves = _elapsed < halfCycle;
    // The fades follow each other without overlap. With 4 seconds shown and 0.6 of fading, 4.9
    // seconds gives 0.9: the old badge is gone and the new one is halfway through its fade.
    const float sinceShown = _elapsed - (mainLeaves ? 0 : halfCycle) - _showDuration;
    const float out = Easing::Interval(0, _fadeDuration, sinceShown);
    const float in = Easing::Interval(0, _fadeDuration, sinceShown - _fadeDuration);
    (mainLeaves ? _mainBadge : _altBadge)->SetOpacity(Easing::Quartic::Out(1 - out));
    (mainLeaves ? _altBadge : _mainBadge)->SetOpacity(Easing::Quartic::Out(in));
}

} // namespace Orvak::Pelto::UI::Arcade
