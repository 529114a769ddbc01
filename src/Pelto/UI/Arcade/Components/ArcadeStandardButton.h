#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// The button of most panels. Create it with `StandardButton`.
class ArcadeStandardButton final : public View {
public:
    enum class ButtonType { Primary, Secondary };
    enum class ButtonState { Enabled, Disabled, Invisible };

    struct Options {
        Engine::Handle<ArcadeStandardButton>* ref = nullptr;
        std::string text;
        ButtonType type = ButtonType::Primary;
        bool small = false;
        std::function<void()> onTap;
    };

    explicit ArcadeStandardButton(Options options) : _options(std::move(options)) {}

    [[nodiscard]] const Ui::LabelRef& Label() const { return _label; }
    [[nodiscard]] ButtonState State() const { return _state; }

    void SetState(ButtonState state);
    void ChangeButtonType(ButtonType type);
    /// From now on it is enabled while `enabled` is true, and otherwise disabled.
    void BindEnabled(const IObservable<bool>& enabled);

private:
    void Build() override;
    void Refresh();

    Options _options;
    ButtonState _state = ButtonState::Enabled;
    Ui::ButtonRef _button;
    Ui::LabelRef _label;
};

using StandardButtonRef = Engine::Handle<ArcadeStandardButton>;

Ui::Node StandardButton(const ArcadeStandardButton::Options& options);

} // namespace Orvak::Pelto::UI::Arcade
