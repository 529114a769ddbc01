/*
 * Builds two headers that show the player's cubes in a pill which opens the store. Both take the
 * amount and the tap action from the shared base controller and differ in what can be hidden: the
 * profile header hides the pill alone, the slot machine header its whole bar. Each fills its refs
 * in Build and connects them in BindContents.
 */
#include "Pelto/UI/Avatar/AvatarHeaderComponents.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Animation/InteractableContentsFader.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::Avatar {
namespace {

namespace Theme = UI::Theme;

Ui::Node CubesPill(Ui::LabelRef* amount, std::function<void()> onTap) {
    return UI::Arcade::HeaderPill(Theme::Emblem::Cube, amount, std::move(onTap)).Named("CubesPill");
}

} // namespace

IReadableData<std::string> CubesHeaderComponentController::CubesText() const {
    // Two steps: pick the cubes out of the bank record, then format the number, so the label
    // follows changes of the bank.
    return _stack.Services()
        .EsportsService()
        .EsportsBank()
        .Map(&Esports::EsportsBankData::Cubes)
        .Map(UI::Arcade::FormatAmount);
}

void CubesHeaderComponentController::CubesPillTapped() const {
    _stack.OpenStorePanel();
}

IReadableData<bool> AvatarProfileHeaderComponentController::ShowCubes() const {
    return _stack.Services().AvatarService().AvatarIsSet();
}

void AvatarProfileHeaderComponent::Build() {
    // The pill gets a ref of its own besides the one for its text, so that it can be hidden while
    // the rest of the bar stays.
    BuildBar({}, CubesPill(&_cubesText, Call(&CubesHeaderComponentController::CubesPillTapped)).Ref(&_cubesPill));
}

void AvatarProfileHeaderComponent::BindContents() {
    BindActive(_cubesPill, Controller().ShowCubes());
    Bind(_cubesText, Controller().CubesText());
}

void AvatarSlotMachineHeaderComponent::Build() {
    const Ui::Node pill = CubesPill(&_cubesText, Call(&CubesHeaderComponentController::CubesPillTapped));
    // The bar is made directly and not through BuildBar, because the fader has to be attached to
    // the bar node itself before it goes into the box.
    const Ui::Node bar = UI::Arcade::HeaderBar(Call(&CubesHeaderComponentController::NavigateBack), {}, pill);
    Ui::Build(*this, Ui::Box{.children = {bar.With(&_controls)}});
}

void AvatarSlotMachineHeaderComponent::BindContents() {
    // The fader and the active state are separate: the first follows the spin fader's controller,
    // the second removes the bar altogether for a player who came without an avatar.
    _controls->Setup(Controller().SpinFader());
    BindActive(_controls, Controller().ShowControls());
    Bind(_cubesText, Controller().CubesText());
}

} // namespace Orvak::Pelto::Avatar
