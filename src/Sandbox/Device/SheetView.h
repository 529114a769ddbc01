#pragma once

#include "Base/Event.h"
#include "Engine/Ui/Node.h"

namespace Orvak::Ui {
class LabelWidget;
}

namespace Orvak::Sandbox {

class Sheets;

/// Draws the current sheet over everything, in light colours so that nobody takes it for a part of the game.
class SheetView final : public Engine::Component {
public:
    /// Brings the screen in line with the sheets, and keeps the app paused while one shows.
    static void Refresh(Sheets& sheets);

    explicit SheetView(Sheets& sheets) : _sheets(sheets) {}

private:
    void OnCreated() override;
    void Update() override;

    [[nodiscard]] Ui::Node Choices();

    Sheets& _sheets;
    Connection _back;
    Engine::Handle<Ui::Element> _scrim;
    Engine::Handle<Engine::Object> _choices;
    Engine::Handle<Engine::Object> _wait;
    Engine::Handle<Ui::LabelWidget> _countdown;
    float _age = 0;
};

} // namespace Orvak::Sandbox
