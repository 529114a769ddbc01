#pragma once

#include "Pelto/UI/Animation/Faders.h"

namespace Orvak::Pelto::UI::Sheets {

/// How a sheet slides in and out, and how it changes its contents in place: they fade out, are swapped, the sheet
/// takes their new height, and they fade in again.
class SheetBehaviourController final {
public:
    /// `topOffset` is how far below the screen the top edge of the hidden sheet lies.
    explicit SheetBehaviourController(float topOffset);

    [[nodiscard]] float TopOffset() const { return _topOffset; }
    [[nodiscard]] IReadableData<float> BackgroundFade() const;
    [[nodiscard]] IReadableData<float> Translation() const;
    [[nodiscard]] IReadableData<float> ContentsFade() const;
    [[nodiscard]] IReadableData<float> ContentsContainerFade() const;
    /// From the height before a change of contents to the height after it.
    [[nodiscard]] IReadableData<float> Resize() const;

    [[nodiscard]] IObservable<VoidObject> DestroySheetTrigger() const { return _destroySheetTrigger; }
    [[nodiscard]] IObservable<VoidObject> ChangeContentsTrigger() const { return _changeContentsTrigger; }
    [[nodiscard]] IObservable<VoidObject> CaptureHeightTrigger() const { return _captureHeightTrigger; }
    [[nodiscard]] IObservable<VoidObject> SheetClosedTrigger() const { return _sheetClosedTrigger; }

    void AnimateSheetIn() { _translationAnimation.Forward(); }
    void AnimateSheetOut();
    void RequestSheetResize() { _resizeFadeAnimation.Forward(); }
    void DestroySheet() { _destroySheetTrigger.Emit(); }
    void Update(float deltaTime);

private:
    void When(const AnimationController& animation, AnimationStatus status, std::function<void()> action);
    void PerformResize();

    float _topOffset;
    AnimationController _translationAnimation{0, 0.5f, 0.3f};
    AnimationController _resizeFadeAnimation{0, 0.1f, 0.1f};
    AnimationController _resizeAnimation{0, 0.2f, 0.2f};
    bool _canDestroy = false;
    PublishSubject<VoidObject> _destroySheetTrigger;
    PublishSubject<VoidObject> _changeContentsTrigger;
    PublishSubject<VoidObject> _captureHeightTrigger;
    PublishSubject<VoidObject> _sheetClosedTrigger;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI::Sheets
