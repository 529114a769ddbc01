/*
 * Holds what a header's view reads and triggers: a fader for its opacity, a title in the standard
 * kind, and a request to go back. A view calls NavigateBack, which closes nothing by itself. The
 * header controller that holds the component listens for the trigger and closes the panel.
 */
#pragma once

#include "Pelto/UI/Animation/Faders.h"

#include <string>

namespace Orvak::Pelto::UI::Arcade {

/// What a header shows once its panel is there: a back button, and a title or whatever the feature needs.
class HeaderComponentControllerBase {
public:
    explicit HeaderComponentControllerBase(ContentsFaderController fader) : _fader(std::move(fader)) {}
    virtual ~HeaderComponentControllerBase() = default;

    // Not const, because a header swaps the fader's curve in place when its panel's stacking
    // behaviour changes.
    [[nodiscard]] ContentsFaderController& Fader() { return _fader; }
    [[nodiscard]] IObservable<VoidObject> NavigateBackTrigger() const { return _navigateBackTrigger; }
    void NavigateBack() { _navigateBackTrigger.Emit(); }

private:
    ContentsFaderController _fader;
    PublishSubject<VoidObject> _navigateBackTrigger;
};

class StandardHeaderComponentController final : public HeaderComponentControllerBase {
public:
    using HeaderComponentControllerBase::HeaderComponentControllerBase;

    [[nodiscard]] IReadableData<std::string> Title() const { return _title; }
    void SetTitle(std::string title) { _title.SetValue(std::move(title)); }

private:
    Variable<std::string> _title;
};

class FooterComponentControllerBase {
public:
    virtual ~FooterComponentControllerBase() = default;
};

} // namespace Orvak::Pelto::UI::Arcade
