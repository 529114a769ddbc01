/*
 * Pairs a page controller with its view by type, inside a container that fades with its tab.
 */
#include "Pelto/Core/OLog.h"
#include "Pelto/UI/Arcade/Pages/TabPageStack.h"
#include "Pelto/UI/Avatar/Profile/AvatarPage.h"
#include "Pelto/UI/Binding/ViewFactory.h"

namespace Orvak::Pelto::UI::Arcade {

void TabPagesFactory::CreatePage(const std::shared_ptr<TabPageControllerBase>& controller,
    const IObservable<TabActivity>& isActive, Engine::Object& container) {
    ViewFactory<TabPageControllerBase> pages;
    pages.Shows<Avatar::AvatarPageController, Avatar::AvatarPage>();

    // The behaviour is made and set up first, because the page's view is then created under its
    // contents.
    auto& behaviour = Ui::Create<TabPageBehaviour>(container);
    behaviour.Setup(isActive);
    if (!pages.Create(controller, behaviour.Contents())) OLog::Error("Error: Undefined page controller");
}

} // namespace Orvak::Pelto::UI::Arcade
