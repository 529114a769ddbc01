/*
 * Sets up what a scene needs and keeps its stack of popups. A popup opens in two steps: `Open`
 * notes its path in `_opening`, and a frame later `OpenNextFrame` moves it to `_currentPopups`,
 * creates backdrop and object and lets the filler add the component. Closing takes the entry off
 * the stack at once, while the backdrop still fades.
 */
#include "Game/Tessarin/Screens/BaseScreen.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Tessarin/Screens/Popup.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Sound/MusicSystem.h"
#include "Game/Tessarin/Sound/SoundSystem.h"
#include "Pelto/UI/Game/GameCanvas.h"
#include "Pelto/UI/Helpers/SafeAreas.h"
#include "Pelto/UI/Helpers/Scalers.h"

#include <ranges>

namespace Orvak::Tessarin {
namespace {

using Engine::Object;

constexpr float BackdropAlpha = 0.859375f;
constexpr float BackdropFadeSeconds = 0.2f;

Object& AddBelowTopBar(Object& canvas, const Ui::Node& node) {
    return Ui::Append(canvas, node.With<Pelto::UI::PeltoPadding>());
}

} // namespace

BaseScreen* BaseScreen::Current() {
    return Engine::Scene::Current().Find<BaseScreen>();
}

void BaseScreen::OnCreated() {
    _canvas = &Pelto::UI::DesignCanvasScaler::CreateCanvas("Canvas", 0).Owner();
    _popupsCanvas = &Pelto::UI::DesignCanvasScaler::CreateCanvas("Popups", PopupsSortingOrder).Owner();
    Pelto::UI::GameCanvas::Create();
    Owner().CreateChild("SoundSystem").Add<SoundSystem>();
    Owner().CreateChild("MusicSystem").Add<MusicSystem>();
    Owner().Add<SetFps>();
    // The last scene may have ended under a popup.
    MusicPlayer::SetMusicVolume(MusicPlayer::EVolumeLevel::Normal);
    // Comes last because derived screens use the canvases here and may already open popups.
    Build();
}

Object& BaseScreen::AddContent(const Ui::Node& node) {
    return AddBelowTopBar(Canvas(), node);
}

void BaseScreen::Open(std::string_view path, Filler fill) {
    // Noted before the frame ends, so a second `OpenPopupOnce` in the same frame finds it. Both
    // lists keep views, so the path must refer to text that outlives them, such as a constant.
    _opening.push_back(path);
    StartRoutine(OpenNextFrame(path, std::move(fill)));
}

Task<> BaseScreen::OpenNextFrame(std::string_view path, Filler fill) {
    co_await NextFrame();
    // Removes a single entry, since the same path may be waiting twice. No wait lies between this
    // and the push below, so `HasOpenPopup` has no gap for other routines to see.
    _opening.erase(std::ranges::find(_opening, path));

    const Ui::Node backdrop = Ui::Shape{.style = {.color = Colors::Black}}.Fill().Opacity(0).BlocksTouches();
    Object& panel = Ui::Append(*_popupsCanvas, backdrop.Named("Panel"));
    Engine::Tweens::Fade(*panel.Element(), BackdropAlpha, BackdropFadeSeconds);

    // "Popups/PausePopup" becomes "PausePopup"; a path without a slash is kept whole, as `npos +
    // 1` is 0.
    Object& popup = AddBelowTopBar(*_popupsCanvas, Ui::Node().Named(std::string(path.substr(path.rfind('/') + 1))));
    // Must precede `fill`, so that the callback already finds its popup on the stack.
    _currentPopups.push_back({path, &popup, &panel});
    fill(popup);
}

void BaseScreen::ClosePopup(const Popup& popup) {
    const auto entry = std::ranges::find_if(_currentPopups, [&](const Entry& e) { return e.popup == &popup.Owner(); });
    if (entry == _currentPopups.end()) return;
    Object& panel = *entry->panel;
    _currentPopups.erase(entry);
    // The backdrop may still be fading in, and that tween would work against the one that fades it
    // out.
    Engine::Tweens::Kill(panel);
    Engine::Tweens::Fade(*panel.Element(), 0, BackdropFadeSeconds).OnComplete([&panel] { panel.Destroy(); });
}

void BaseScreen::CloseCurrentPopup() {
    if (!_currentPopups.empty()) _currentPopups.back().popup->Get<Popup>()->Close();
}

bool BaseScreen::IsOpen(std::string_view path) const {
    return Topmost(path) || std::ranges::find(_opening, path) != _opening.end();
}

Object* BaseScreen::Topmost(std::string_view path) const {
    for (const Entry& entry : std::views::reverse(_currentPopups))
        if (entry.path == path) return entry.popup.Get();
    return nullptr;
}

} // namespace Orvak::Tessarin
