/*
 * Shows the score of a round in one of two forms: a plain number for relax levels, or a number
 * over a bar with three stars. GameUi creates both at once, and Setup decides which is visible and
 * receives later scores. For the starred form, Fill places the stars by their thresholds, and
 * UpdateForScore then widens the bar and lights stars as they are reached. A star that is lit
 * stays lit until the next Fill.
 */
#include "Game/Tessarin/Hud/GameUi.h"

#include "Base/Text.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Hud/HudStyle.h"
#include "Game/Tessarin/Levels/LevelInfo.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

constexpr float BarWidth = 126;
constexpr float BarHeight = 17;
constexpr float StarSize = 27;

// Sizes and speeds are in canvas units, hence far larger than those of the effects on the board.
// The burst waits for Play, so that it does not go off when the HUD appears.
ParticleEffect StarBurst() {
    return {
        .sprite = Art::Picture("Effects/Star"),
        .colors = {Color::Rgb(0xFFD035), Colors::White},
        .burst = 12,
        .lifetime = {0.45f, 0.75f},
        .speed = {70, 150},
        .drag = 4,
        .size = {7, 13},
        .endScale = 0.4f,
        .spin = {-200, 200},
        .followsObject = true,
        .playsWhenEnabled = false,
    };
}

// The label is written to `score` when the tree is built, so the pointer must stay valid until
// then. The callers pass a member.
Ui::Node ScoreLine(Ui::LabelRef* score, float size) {
    return Ui::Row{.gap = 6,
        .justify = Ui::Justify::Center,
        .children = {
            Ui::Label{.text = GameText("hud.score"), .style = HudStyle::Caption},
            Ui::Label{.ref = score, .style = Theme::Outlined(size)}.Named("Score"),
        }};
}

} // namespace

void ScoreWidget::OnCreated() {
    Ui::Build(*this, ScoreLine(&_scoreText, 24));
}

void ScoreWidget::UpdateForScore(int score) {
    _scoreText->SetText(Text::Thousands(score));
}

void ScoreStarWidget::OnCreated() {
    Ui::Build(*this, Ui::Box{.children =
                                 {
                                     Ui::Embed<ParticleSystem>(&_particles, StarBurst()),
                                     Ui::Image{.ref = &_image},
                                 }}
                         .Size(StarSize)
                         .Anchor(Ui::At::Left));
    // Also gives the image its first picture, as the tree above creates it without one.
    Deactivate();
}

void ScoreStarWidget::Activate() {
    _isAchieved = true;
    _image->SetSprite(Art::Picture("Icons/Star"));
    // Jumps to 2.2 times the size before the tween starts. OutBack overshoots its target, so the
    // star dips slightly below its normal size and then settles at 1.
    _image->Owner().SetScale(2.2f);
    Tweens::Scale(_image->Owner(), 1, 0.45f).SetEase(Ease::OutBack);
    _particles->Play();
}

void ScoreStarWidget::Deactivate() {
    _isAchieved = false;
    _image->SetSprite(Art::Picture("Icons/StarEmpty"));
}

// The fill is docked to the left of the track, so a change of its width moves its right end alone.
void ScoreWithStarsWidget::OnCreated() {
    Ui::Build(*this, Ui::Column{.gap = 4,
                         .align = Ui::Align::Center,
                         .children =
                             {
                                 ScoreLine(&_scoreText, 18),
                                 Ui::Image{.sprite = Art::Picture("Ui/BarTrack"),
                                     .fit = Ui::Fit::Sliced,
                                     .children =
                                         {
                                             Ui::Image{.sprite = Art::Picture("Ui/BarFillGold"), .fit = Ui::Fit::Sliced}
                                                 .Dock(Ui::At::Left)
                                                 .Ref(&_progressBar),
                                             Ui::Embed(&_stars[0]),
                                             Ui::Embed(&_stars[1]),
                                             Ui::Embed(&_stars[2]),
                                         }}
                                     .Size(BarWidth, BarHeight)
                                     .Margin({0, 0, 8, 4}),
                             }});
}

void ScoreWithStarsWidget::Fill(std::array<int, 3> thresholds) {
    // Must come before the loop: DistanceOf divides by the last stored threshold. That one has to
    // be above zero.
    _thresholds = thresholds;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        _stars[i]->Deactivate();
        // With thresholds of 1000, 2500 and 5000 the marks lie at 20, 50 and 100 percent, or 25.2,
        // 63 and 126 units. Each star is then moved back by 17.55 units.
        _stars[i]->Owner().SetLocalPosition({DistanceOf(thresholds[i]) - StarSize * 0.65f, 1});
    }
    // Comes after the stars are emptied, so that they are judged afresh against the new
    // thresholds.
    UpdateForScore(0);
}

void ScoreWithStarsWidget::UpdateForScore(int score) {
    _scoreText->SetText(Text::Thousands(score));
    // Hidden at zero, because the minimum width below would otherwise show a stub of progress
    // before anything is scored.
    _progressBar->Owner().SetActive(score > 0);
    // Any narrower, and the fill's round ends would be squashed.
    _progressBar->Place().width = std::max(DistanceOf(score), BarHeight);

    // Looks at all three stars each time, so one large gain can light several: from 900 to 2600
    // passes both 1000 and 2500. Stars that are already lit are skipped, or they would pop and
    // sound again with each score.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (score < _thresholds[i] || _stars[i]->IsAchieved()) continue;
        _stars[i]->Activate();
        SoundPlayer::PlaySoundFx("StarProgressBar");
    }
}

// Works in whole percent, so the bar moves in steps of 1.26 units: 3333 of 5000 counts as 66
// percent, or 83.16 units. Scores beyond the third star stay at the bar's full width.
float ScoreWithStarsWidget::DistanceOf(int score) const {
    return BarWidth * Clamp01(static_cast<float>(GetProgressValue(score)) / 100);
}

void GameUi::OnCreated() {
    Ui::Build(*this, Ui::Box{.align = Ui::Align::Center,
                         .children = {
                             Ui::Embed(&_scoreWidget),
                             Ui::Embed(&_scoreWithStarsWidget),
                         }});
}

// Called again for each level. Both branches also set the score to zero, so nothing carries over
// from the round before.
void GameUi::Setup(const LevelInfo& levelInfo) {
    _scoreWidget->Owner().SetActive(levelInfo.IsRelaxMode());
    _scoreWithStarsWidget->Owner().SetActive(!levelInfo.IsRelaxMode());
    if (levelInfo.IsRelaxMode()) {
        _activeScoreWidget = _scoreWidget.Get();
        _scoreWidget->UpdateForScore(0);
    } else {
        _activeScoreWidget = _scoreWithStarsWidget.Get();
        _scoreWithStarsWidget->Fill({levelInfo.Star1Score, levelInfo.Star2Score, levelInfo.Star3Score});
    }
}

void GameUi::UpdateScore(int score) {
    // Until Setup has chosen a widget there is nothing to update, and the score is dropped.
    if (_activeScoreWidget) _activeScoreWidget->UpdateForScore(score);
}

} // namespace Orvak::Tessarin
