#include "Pelto/UI/Wizards/AvatarCreationPage.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Binding/ViewFactory.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

void AvatarCreationPage::Build() {
    const Ui::Nodes content{
        Ui::Spacer(),
        Avatar::UnknownAvatar().Size(160),
        Theme::Centered(Tr("avatar_wizard.title"), Theme::Title),
        Theme::Centered(Tr("avatar_wizard.description"), Theme::Muted),
        Ui::Spacer(),
        Theme::Button(
            {.text = Tr("avatar_wizard.continue"), .onTap = Call(&AvatarCreationPageController::ButtonTapped)}),
    };
    const Ui::Column column{.padding = 24, .gap = Theme::Gutter, .children = content};
    Ui::Build(*this, WizardPageFrame(column).Named("AvatarCreationPage"));
}

void AvatarPageFactory::CreatePage(
    const std::shared_ptr<AvatarPageControllerBase>& controller, Engine::Object& parent) {
    ViewFactory<AvatarPageControllerBase>().Shows<AvatarCreationPageController, AvatarCreationPage>().Create(
        controller, parent);
}

} // namespace Orvak::Pelto::UI
