#pragma once

#include "Pelto/Reactive/Variable.h"

#include <string>
#include <vector>

namespace Orvak::Pelto::UI {

struct RadioButtonData {
    virtual ~RadioButtonData() = default;

    /// What the members of a group are matched by.
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
};

using RadioDataPointer = std::shared_ptr<const RadioButtonData>;

class IRadioButtonController {
public:
    virtual ~IRadioButtonController() = default;

    [[nodiscard]] virtual RadioDataPointer Data() const = 0;
    /// Fires with `Data` when the member is tapped.
    [[nodiscard]] virtual IObservable<RadioDataPointer> RadioButtonTrigger() const = 0;
    virtual void SetActive(bool isActive) = 0;
};

/// A group of buttons of which a tap selects one.
class RadioButtonsController final {
public:
    using Buttons = std::vector<std::shared_ptr<IRadioButtonController>>;

    [[nodiscard]] IReadableData<Buttons> RadioButtonControllers() const { return _radioButtonControllers; }
    /// Null until a choice is published.
    [[nodiscard]] IReadableData<RadioDataPointer> ActiveData() const { return _activeData; }

    void SetButtonControllers(Buttons buttons);
    /// Marks the members that match `data`, and publishes the choice only if `setActive`.
    void SetActiveButton(const RadioDataPointer& data, bool setActive);
    /// Marks the members of that identifier, and publishes nothing.
    void MarkActive(std::string_view identifier);

private:
    Variable<Buttons> _radioButtonControllers;
    Variable<RadioDataPointer> _activeData;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI
