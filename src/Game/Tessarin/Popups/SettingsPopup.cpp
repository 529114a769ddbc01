/*
 * Builds a dialog with two sliders, one for sound and one for music. Each takes its starting
 * position from the save when the dialog is laid out, then keeps its own copy of the value. A tap
 * flips that copy and hands it straight to the player concerned, so there is no separate step to
 * apply or cancel changes.
 */
#include "Game/Tessarin/Popups/SettingsPopup.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {
namespace {

/// A slider with two positions, which a tap anywhere on its row moves.
class SettingSlider final : public Engine::Component {
public:
    // The callback is a plain function pointer, so it can't carry captured state. It runs on a
    // tap, not for the starting value.
    SettingSlider(std::string textKey, std::string glyph, bool on, void (*onChanged)(bool))
        : _textKey(std::move(textKey)), _glyph(std::move(glyph)), _on(on), _onChanged(onChanged) {}

private:
    // Distance of the knob from the middle of the track: it rests at 17 when on and at -17 when
    // off.
    static constexpr float KnobTravel = 17;

    void OnCreated() override {
        const Ui::Node icon =
            Theme::Picture("Ui/RoundBlue", 42).Plus(Theme::Picture(_glyph, 24).Anchor(Ui::At::Center, {0, 2}));
        const Ui::Node knob = Theme::Picture("Ui/SwitchKnob", 34).Anchor(Ui::At::Center, {KnobX(), 0}).Ref(&_knob);
        const Ui::Node row = Ui::Row{
            .gap = 10,
            .children =
                {
                    icon,
                    Ui::Label{.text = GameText(_textKey), .style = Theme::Heading}.Grow(),
                    Theme::Picture(Track(), 68, &_track).Plus(knob),
                },
        };
        Ui::Build(*this, Theme::Panel("Ui/Inset", {12, 10}, row).OnQuietTap([this] { Toggle(); }));
    }

    void Toggle() {
        _on = !_on;
        // Runs before the click is requested, so the request is made under the new setting.
        _onChanged(_on);
        SoundPlayer::PlaySoundFx("Button");
        _track->SetSprite(Art::Picture(Track()));
        // A quick second tap can come while the knob still moves. Without this, two tweens would
        // pull it to opposite ends; now it turns round from where it is.
        Engine::Tweens::Kill(*_knob);
        Engine::Tweens::LocalMoveX(*_knob, KnobX(), 0.2f).SetEase(Engine::Ease::OutBack);
    }

    // Both looks derive from _on, so it must be flipped before Toggle asks for them.
    [[nodiscard]] float KnobX() const { return _on ? KnobTravel : -KnobTravel; }
    [[nodiscard]] std::string_view Track() const { return _on ? "Ui/SwitchOn" : "Ui/SwitchOff"; }

    std::string _textKey;
    std::string _glyph;
    bool _on;
    void (*_onChanged)(bool);
    Ui::ImageRef _track;
    Ui::ObjectRef _knob;
};

} // namespace

Ui::Node SettingsPopup::Layout() {
    const auto& save = Velmora::GameDataControl::Instance();
    return Theme::Dialog({
        .title = GameText("settings.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&Popup::Close),
        .children =
            {
                Ui::Embed<SettingSlider>(
                    nullptr, "settings.sound", "Icons/Sound", save.SoundEnabled(), &SoundPlayer::SetSoundEnabled),
                Ui::Embed<SettingSlider>(
                    nullptr, "settings.music", "Icons/Music", save.MusicEnabled(), &MusicPlayer::SetMusicEnabled),
            },
    });
}

void SettingsPopup::Start() {
    Popup::Start();
    Velmora::AnalyticsManager::LogViewSettings();
}

} // namespace Orvak::Tessarin
