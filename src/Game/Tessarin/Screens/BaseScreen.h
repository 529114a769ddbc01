#pragma once

#include "Engine/Ui/Node.h"

namespace Orvak::Tessarin {

class Popup;

/// The one screen of a game scene. It brings what every such scene needs: a canvas, the SDK's top bar, sound and music,
/// and the stack of popups.
class BaseScreen : public Engine::Component {
public:
    /// Popups lie above every canvas of the game with a lower order, and below the SDK's.
    static constexpr int PopupsSortingOrder = 100;

    /// The screen of the current scene, if it has one.
    static BaseScreen* Current();

    /// As large as the display, in units of the design. Its order is 0.
    [[nodiscard]] Engine::Object& Canvas() const { return *_canvas; }

    /// Opens a popup above a dark backdrop in the next frame, and then calls `onOpened` with it. `T::Path` is "Popups/"
    /// and the name of its object.
    template <class T>
    void OpenPopup(std::function<void(T&)> onOpened = {}) {
        Open(T::Path, [onOpened = std::move(onOpened)](Engine::Object& object) {
            T& popup = object.Add<T>();
            if (onOpened) onOpened(popup);
        });
    }

    /// Does nothing while a popup of that kind is open or opening.
    template <class T>
    void OpenPopupOnce() {
        if (!IsOpen(T::Path)) OpenPopup<T>();
    }

    /// The topmost open popup of that kind. One that plays its closing animation is open no longer.
    template <class T>
    [[nodiscard]] T* FindPopup() const {
        Engine::Object* object = Topmost(T::Path);
        return object ? object->Get<T>() : nullptr;
    }

    /// Counts popups that are about to open, so that no shot slips in between one popup and the next.
    [[nodiscard]] bool HasOpenPopup() const { return !_currentPopups.empty() || !_opening.empty(); }
    [[nodiscard]] int NumOpenPopups() const { return static_cast<int>(_currentPopups.size()); }

    void CloseCurrentPopup();

protected:
    /// Called once, on creation, when the canvas exists.
    virtual void Build() {}

    /// Adds `node` to the canvas, in the room that the SDK's top bar leaves.
    Engine::Object& AddContent(const Ui::Node& node);

private:
    friend class Popup;

    struct Entry {
        std::string_view path;
        Engine::Handle<Engine::Object> popup;
        Engine::Handle<Engine::Object> panel;
    };

    using Filler = std::function<void(Engine::Object&)>;

    void OnCreated() final;
    void Open(std::string_view path, Filler fill);
    Task<> OpenNextFrame(std::string_view path, Filler fill);
    /// Takes the popup off the stack, wherever it lies, and fades its backdrop out.
    void ClosePopup(const Popup& popup);
    [[nodiscard]] bool IsOpen(std::string_view path) const;
    [[nodiscard]] Engine::Object* Topmost(std::string_view path) const;

    Engine::Handle<Engine::Object> _canvas;
    Engine::Handle<Engine::Object> _popupsCanvas;
    std::vector<Entry> _currentPopups;
    std::vector<std::string_view> _opening;
};

} // namespace Orvak::Tessarin
