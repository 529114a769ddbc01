#pragma once

#include "Engine/Animation/Tween.h"

namespace Orvak::Engine {

/// What a `Tween` points at: a delay, then passes over the content that a subclass shows.
class Timeline {
public:
    struct Settings {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        std::vector<std::function<void()>> onComplete;
        std::vector<std::function<void()>> onLoop;
    };

    explicit Timeline(Object& target) : _target(&target) {}
    virtual ~Timeline() = default;

    [[nodiscard]] Object* Target() const { return _target.Get(); }
    [[nodiscard]] bool IsActive() const { return !_ended && _target; }
    [[nodiscard]] bool IsEndless() const { return settings.loops == Tween::Forever; }
    /// The delay and all passes.
    [[nodiscard]] double Duration() const { return settings.delay + PassDuration() * settings.loops; }

    /// A nested timeline is driven by its sequence, and can be played again after it has completed.
    [[nodiscard]] bool IsNested() const { return _nested; }
    void Nest() { _nested = true; }

    void Advance(double seconds) { Seek(_position + seconds); }
    /// Shows the state at `time`, and makes the callbacks that lie on the way there.
    void Seek(double time);
    /// Shows the state before the start, without callbacks.
    void Reset();
    void End() { _ended = true; }
    /// Drops the callbacks of an ended timeline, which may hold its handle. Never called from inside one of them.
    virtual void Release();

    Task<> Finished();

    Settings settings;

protected:
    /// Sums of frame times fall just short of round durations.
    static constexpr double Tolerance = 1e-6;

    [[nodiscard]] virtual double PassDuration() const = 0;
    virtual void Show(double timeInPass) = 0;
    virtual void ShowStart() = 0;

private:
    void ShowInPass(double time);
    void Complete();
    void Notify(std::vector<std::function<void()>> callbacks) const;

    Handle<Object> _target;
    std::optional<TaskSource<>> _finished;
    double _position = 0;
    int _pass = 0;
    bool _entered = false;
    bool _completed = false;
    bool _ended = false;
    bool _nested = false;
};

/// Eases a progress from 0 to 1.
class ProgressTimeline final : public Timeline {
public:
    ProgressTimeline(Object& target, double seconds, std::function<void(float)> apply, std::function<void()> begin);

    void Release() override;

private:
    [[nodiscard]] double PassDuration() const override { return _seconds; }
    void Show(double timeInPass) override;
    void ShowStart() override { _apply(0); }

    double _seconds;
    std::function<void(float)> _apply;
    std::function<void()> _begin;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> timeline);
    void Join(std::shared_ptr<Timeline> timeline) { Insert(_lastAppendedAt, std::move(timeline)); }
    void Insert(double start, std::shared_ptr<Timeline> timeline);
    void AppendInterval(double seconds);
    void Release() override;

private:
    struct Item {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    [[nodiscard]] double PassDuration() const override { return _duration; }
    void Show(double timeInPass) override;
    void ShowStart() override;

    std::vector<Item> _items; // By their start.
    double _duration = 0;
    double _lastAppendedAt = 0;
    double _shown = 0;
};

} // namespace Orvak::Engine
