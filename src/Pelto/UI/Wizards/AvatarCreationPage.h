#pragma once

#include "Pelto/UI/Wizards/WizardPage.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

namespace Orvak::Pelto::Avatar {
class AvatarService;
}

namespace Orvak::Pelto::UI {

/// Invites the player to make an avatar.
class AvatarCreationPageController final : public AvatarPageControllerBase {
public:
    AvatarCreationPageController(UI::WizardQueue& queue, Avatar::AvatarService& avatars, float animationInitialValue)
        : AvatarPageControllerBase(queue, animationInitialValue), _avatarService(avatars) {}

    [[nodiscard]] bool IsPagable() const override { return false; }
    [[nodiscard]] Avatar::AvatarService& AvatarService() const { return _avatarService; }
    void ButtonTapped() { MoveToNext(); }

private:
    Avatar::AvatarService& _avatarService;
};

class AvatarCreationPage final : public WizardPage<AvatarCreationPageController> {
private:
    void Build() override;
};

namespace AvatarPageFactory {
void CreatePage(const std::shared_ptr<AvatarPageControllerBase>& controller, Engine::Object& parent);
}

} // namespace Orvak::Pelto::UI
