#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Engine {
class ParticleSystem;
}

namespace Orvak::Tessarin {

struct LevelInfo;

class IScoreWidget {
public:
    virtual void UpdateForScore(int score) = 0;

protected:
    ~IScoreWidget() = default;
};

/// The plain score of a relax round.
class ScoreWidget final : public Engine::Component, public IScoreWidget {
public:
    void UpdateForScore(int score) override;

private:
    void OnCreated() override;

    Ui::LabelRef _scoreText;
};

/// One star on the score bar.
class ScoreStarWidget final : public Engine::Component {
public:
    [[nodiscard]] bool IsAchieved() const { return _isAchieved; }
    void Activate();
    void Deactivate();

private:
    void OnCreated() override;

    Ui::ImageRef _image;
    Engine::Handle<Engine::ParticleSystem> _particles;
    bool _isAchieved = false;
};

/// The score over a bar that fills up to the third star.
class ScoreWithStarsWidget final : public Engine::Component, public IScoreWidget {
public:
    void Fill(std::array<int, 3> thresholds);
    void UpdateForScore(int score) override;

    /// A whole percentage of the third star's score.
    [[nodiscard]] int GetProgressValue(int value) const { return value * 100 / _thresholds.back(); }

private:
    void OnCreated() override;
    /// How far along the bar a score lies, in canvas units.
    [[nodiscard]] float DistanceOf(int score) const;

    Ui::LabelRef _scoreText;
    Ui::ElementRef _progressBar;
    std::array<Engine::Handle<ScoreStarWidget>, 3> _stars;
    std::array<int, 3> _thresholds{};
};

/// Shows the score in the form that suits the level.
class GameUi final : public Engine::Component {
public:
    void Setup(const LevelInfo& levelInfo);
    void UpdateScore(int score);

private:
    void OnCreated() override;

    Engine::Handle<ScoreWidget> _scoreWidget;
    Engine::Handle<ScoreWithStarsWidget> _scoreWithStarsWidget;
    IScoreWidget* _activeScoreWidget = nullptr;
};

} // namespace Orvak::Tessarin
