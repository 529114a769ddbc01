/*
 * Declares the controllers and views of two headers for the avatar panels. A shared base
 * controller supplies the cubes text and the way to the store, and each derived controller adds
 * the condition under which its header shows its controls. The views keep only refs; going back
 * and fading the contents rest on the header base classes.
 */
#pragma once

#include "Pelto/UI/Arcade/Headers/Header.h"

namespace Orvak::Pelto::UI {
class InteractableContentsFader;
}

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::Avatar {

/// A back button, and the player's cubes, which lead to the store.
class CubesHeaderComponentController : public UI::Arcade::HeaderComponentControllerBase {
public:
    CubesHeaderComponentController(UI::Arcade::ArcadeFactoryStack& stack, UI::ContentsFaderController fader)
        : HeaderComponentControllerBase(std::move(fader)), _stack(stack) {}

    [[nodiscard]] IReadableData<std::string> CubesText() const;
    void CubesPillTapped() const;

protected:
    // Protected and not private, because the profile controller below reads the avatar service
    // through it.
    UI::Arcade::ArcadeFactoryStack& _stack;
};

class AvatarProfileHeaderComponentController final : public CubesHeaderComponentController {
public:
    using CubesHeaderComponentController::CubesHeaderComponentController;

    // True once an avatar is set, so a player without one sees no pill in the profile header.
    [[nodiscard]] IReadableData<bool> ShowCubes() const;
};

class AvatarSlotMachineHeaderComponentController final : public CubesHeaderComponentController {
public:
    // Takes two faders with different tasks: the first goes to the base class like that of the
    // other header, the second is kept here for the controls. They must not be swapped in meaning,
    // though their types differ.
    AvatarSlotMachineHeaderComponentController(UI::Arcade::ArcadeFactoryStack& stack, UI::ContentsFaderController fader,
        std::shared_ptr<UI::InteractableContentsFaderController> spinFader, const IReadableData<bool>& avatarWasNull)
        : CubesHeaderComponentController(stack, std::move(fader)),
          _spinFader(std::move(spinFader)),
          _avatarWasNull(avatarWasNull) {}

    // Dereferences the pointer without a check, so the constructor must be given a fader that is
    // not null.
    [[nodiscard]] const UI::InteractableContentsFaderController& SpinFader() const { return *_spinFader; }
    /// A player who came without an avatar leaves by the finish button.
    [[nodiscard]] IReadableData<bool> ShowControls() const { return _avatarWasNull.Map(std::logical_not<bool>()); }

private:
    // Shared ownership keeps the fader alive at least as long as this controller, which matters
    // because SpinFader returns a bare reference.
    std::shared_ptr<UI::InteractableContentsFaderController> _spinFader;
    // Kept as a member of its own, not as a reference to the constructor's argument, so that
    // argument may be a temporary.
    IReadableData<bool> _avatarWasNull;
};

class AvatarProfileHeaderComponent final : public UI::Arcade::HeaderComponent<AvatarProfileHeaderComponentController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::ObjectRef _cubesPill;
    Ui::LabelRef _cubesText;
};

class AvatarSlotMachineHeaderComponent final
    : public UI::Arcade::HeaderComponent<AvatarSlotMachineHeaderComponentController> {
private:
    void Build() override;
    void BindContents() override;

    // Attached to the whole bar, so it affects the back button and the pill together.
    Engine::Handle<UI::InteractableContentsFader> _controls;
    Ui::LabelRef _cubesText;
};

} // namespace Orvak::Pelto::Avatar
