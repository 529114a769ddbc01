#pragma once

#include "Base/Event.h"
#include "Game/Tessarin/Screens/BaseScreen.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Tessarin {

/// A window that `BaseScreen::OpenPopup` shows in the middle of the screen. The music is quieter while there is one.
class Popup : public Engine::Component {
public:
    static constexpr float CloseSeconds = 0.5f;

    [[nodiscard]] BaseScreen& ParentScreen() const { return *_parentScreen; }

    /// From here on the popup takes no taps; it is destroyed after its closing animation. A second call does nothing.
    void Close();

    /// Raised in the popup's first frame.
    Event<> OnOpen;
    Event<> OnClose;

protected:
    /// What the popup shows. Called once, on creation.
    virtual Ui::Node Layout() = 0;

    /// An override calls this one first.
    void Start() override;

    /// An action for a button, as in `.onClose = Call(&Popup::Close)`.
    template <class Self>
    [[nodiscard]] Theme::Action Call(void (Self::*method)()) {
        return Bind(static_cast<void (Popup::*)()>(method));
    }

private:
    // Out of line, so that the static analyser sees an action and not the allocation inside it, whose release in
    // the options' designated initialisers it cannot follow.
    [[nodiscard]] Theme::Action Bind(void (Popup::*method)());

    void OnCreated() final;
    void OnDestroyed() final;

    Engine::Handle<BaseScreen> _parentScreen;
    Ui::ObjectRef _window;
    bool _closed = false;
};

} // namespace Orvak::Tessarin
