/*
 * Plays the short life of one floating number: `Initialize` resets what the last use left behind
 * and starts growth, rise and fade together, and the end of the fade returns the object to its
 * pool.
 */
#include "Game/Tessarin/Scenery/ScoreText.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/World/WorldText.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/ObjectPool.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

constexpr float TextDuration = 0.7f;
constexpr float FadeDuration = 0.2f;
constexpr float Rise = 0.3f;
constexpr TextStyle Style{.size = 30, .bold = true, .outlineWidth = 3, .outlineColor = Art::Ink};

} // namespace

void ScoreText::OnCreated() {
    _text = &Owner().Add<WorldText>("", Style, static_cast<int>(Art::Layer::Text));
}

void ScoreText::OnDisabled() {
    Tweens::Kill(*this);
}

void ScoreText::Initialize(Vec2 position, int score) {
    _text->SetText(std::to_string(score));
    // The last use ended faded out, so the colour has to be restored.
    _text->SetColor(Colors::White);
    Owner().SetPosition(position);
    Owner().SetScale(0.4f);
    Tweens::Scale(Owner(), 1, 0.2f).SetEase(Ease::OutBack);
    // Lasts 0.9 seconds, the wait and the fade together, so the text still rises while it
    // vanishes.
    Tweens::MoveY(Owner(), position.y + Rise, TextDuration + FadeDuration);
    Tweens::Fade(*_text, 0, FadeDuration).SetDelay(TextDuration).OnComplete([this] { ReturnToPool(Owner()); });
}

} // namespace Orvak::Tessarin
