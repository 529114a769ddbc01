/*
 * Finds the view for a controller in one table that all screens share. The features fill the table
 * on first use, and the three factories each search the part for their own kind of controller.
 */
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

#include "Pelto/Core/OLog.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// Built during the first call and const from then on, so no view can be added later.
const ArcadeViews& Views() {
    static const ArcadeViews all = [] {
        ArcadeViews views;
        // A feature's Add function must be named here, or its controllers count as undefined.
        for (const auto add : {AddHomeViews, AddPrizeViews, AddAccountViews, AddBoostViews, AddLeagueViews,
                 AddStoreViews, AddAvatarViews, AddDuelViews})
            add(views);
        return views;
    }();
    return all;
}

// Hands the pointer on unchanged, so the caller still has to deal with null.
Engine::Object* OrLog(Engine::Object* view, std::string_view error) {
    if (!view) OLog::Error(error);
    return view;
}

} // namespace

Engine::Object* PanelsFactory::CreatePanel(
    const std::shared_ptr<PanelControllerBase>& controller, Engine::Object& container) {
    return OrLog(Views().panels.Create(controller, container), "Error: Undefined panel controller");
}

Engine::Object* HeaderComponentsFactory::CreateHeaderComponent(
    const std::shared_ptr<HeaderComponentControllerBase>& controller, Engine::Object& container) {
    return OrLog(Views().headers.Create(controller, container), "Error: Undefined header component controller");
}

Engine::Object* FooterComponentsFactory::CreateFooterComponent(
    const std::shared_ptr<FooterComponentControllerBase>& controller, Engine::Object& container) {
    return OrLog(Views().footers.Create(controller, container), "Error: Undefined footer component controller");
}

} // namespace Orvak::Pelto::UI::Arcade
