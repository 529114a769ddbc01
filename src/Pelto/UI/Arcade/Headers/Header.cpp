/*
 * Builds a header's views from the kind of its controller. The balances are always created, then
 * bound either with the home panel's colouring or as the part of a cross-fade that takes no input.
 * A custom header also gets its own component in the same container, from the two kinds known here
 * or from HeaderComponentsFactory. The small builders at the end are shared by the components'
 * bars.
 */
#include "Pelto/UI/Arcade/Headers/Header.h"

#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponent.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

class StaticHeaderComponent final : public HeaderComponent<StaticHeaderComponentController> {
    void Build() override {
        Ui::Build(*this, Ui::Box{.align = Ui::Align::Center, .children = {Ui::Image{.ref = &_gameIcon}.Size(36)}});
    }

    // The path is fixed when the controller is made, so the sprite is loaded once on binding and
    // not watched.
    void BindContents() override { _gameIcon->SetSprite(Engine::Sprite::Load(Controller().GameIconPath())); }

    Ui::ImageRef _gameIcon;
};

// A controller that neither entry matches makes Create return false and goes to the factory, so a
// feature's own component needs no entry here.
void CreateComponent(const std::shared_ptr<HeaderComponentControllerBase>& controller, Engine::Object& container) {
    ViewFactory<HeaderComponentControllerBase> common;
    common.Shows<StandardHeaderComponentController, StandardHeaderComponent>();
    common.Shows<StaticHeaderComponentController, StaticHeaderComponent>();
    if (!common.Create(controller, container)) HeaderComponentsFactory::CreateHeaderComponent(controller, container);
}

} // namespace

void CreateHeader(const std::shared_ptr<HeaderControllerBase>& controller, Engine::Object& container) {
    auto& balances = Ui::Create<RegisteredHeaderComponent>(container);
    if (const auto home = std::dynamic_pointer_cast<HomeHeaderController>(controller)) {
        balances.SetupForHome(home->Registered());
    } else if (const auto custom = std::dynamic_pointer_cast<CustomHeaderController>(controller)) {
        balances.Setup(custom->Registered());
        // The balances share the container with the component and have no listeners in this kind
        // of header, so they must not catch taps meant for the component.
        balances.Owner().Element()->SetBlocksInput(false);
        CreateComponent(custom->Component(), container);
    }
}

Ui::Node HeaderBar(std::function<void()> onBack, const Ui::Node& title, const Ui::Node& trailing) {
    // Kept free at both sides, so that a long title does not run under the back button or the
    // trailing node.
    constexpr float RoomForButtons = 56;
    return Ui::Box{
        .padding = {RoomForButtons, 0},
        .align = Ui::Align::Center,
        .children =
            {
                title,
                Theme::IconButton("Back", std::move(onBack)).Anchor(Ui::At::Left, {Theme::SmallGap, 0}),
                trailing ? trailing.Anchor(Ui::At::Right, {-Theme::Gap, 0}) : Ui::Node(),
            },
    };
}

Ui::Node HeaderPill(std::string_view emblem, Ui::LabelRef* amount, std::function<void()> onTap) {
    const Engine::ShapeStyle look{.color = PeltoSwatch::Lighten90, .radius = Theme::Round};
    return Theme::Figure(emblem, amount).Padding({10, 6, 14, 6}).Background(look).OnTap(std::move(onTap));
}

Ui::Node HeaderTitle(std::string text, Ui::LabelRef* ref) {
    return Ui::Label{.ref = ref, .text = std::move(text), .style = Theme::Heading, .fit = true};
}

} // namespace Orvak::Pelto::UI::Arcade
