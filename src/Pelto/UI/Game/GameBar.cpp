/*
 * Builds the bar at the top of the game and fills it with three headers. Setup creates all of them
 * at once and binds the active state of each to the controller, which names at most one container
 * at a time, so switching modes shows and hides headers without rebuilding them.
 */
#include "Pelto/UI/Game/GameBar.h"

#include "Pelto/UI/Arcade/Framework/SafeAreaLayout.h"
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponent.h"
#include "Pelto/UI/Game/GameBarController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Game {

void GameBar::Build() {
    // As dark as the backdrop of a panel at the moment that it starts to grow out of the bar.
    const Ui::Node background = Ui::Shape{.style = {.color = Theme::Backdrop.WithAlpha(0.5f)}};
    const Ui::Nodes layers{
        background.Fill().BlocksTouches().Ref(&_barBackground),
        Ui::Box{}.Ref(&_parentContainer),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Dock(Ui::At::Top).With<Arcade::ArcadeSafeHeader>().Named("GameBar"));
}

// Each call adds three new headers, so a bar is set up once.
void GameBar::Setup(GameBarController& controller) {
    BindActive(_barBackground, controller.BarActive());

    // The active state is bound here and not in the header, whose own bindings sleep while it is
    // hidden and could never show it again.
    const auto add = [&](auto& header, const auto& model, ActiveContainerType container) {
        header.Setup(model);
        BindActive(Ui::ObjectRef(&header.Owner()), controller.ContainerActive(container));
    };
    Engine::Object& parent = *_parentContainer;
    add(Ui::Create<Arcade::RegisteredHeaderComponent>(parent), controller.RegisteredHeader(),
        ActiveContainerType::Registered);
    add(Ui::Create<ZenBarHeaderComponent>(parent), controller.ZenHeader(), ActiveContainerType::ZenBar);
    add(Ui::Create<LeagueBarHeaderComponent>(parent), controller.LeagueHeader(), ActiveContainerType::LeagueBar);
}

} // namespace Orvak::Pelto::UI::Game
