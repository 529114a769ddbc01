#pragma once

#include "Engine/Ui/Node.h"

namespace Orvak::Pelto::UI {

/// Chooses a view by the type of a controller. Kinds are tested in the order given, so a subclass goes before its base:
///
///     ViewFactory<PopupBaseController>().Shows<CustomAlertPopupController, CustomAlertPopup>().Shows<...>()
template <class BaseController>
class ViewFactory final {
public:
    template <class C, class V>
    ViewFactory& Shows() {
        _makers.push_back([](const std::shared_ptr<BaseController>& any, Engine::Object& parent) -> Engine::Object* {
            std::shared_ptr<C> controller = std::dynamic_pointer_cast<C>(any);
            if (!controller) return nullptr;
            V& view = Ui::Create<V>(parent);
            view.Setup(std::move(controller));
            return &view.Owner();
        });
        return *this;
    }

    /// The object of a new view under `parent`, already set up; null if no kind matches.
    Engine::Object* Create(const std::shared_ptr<BaseController>& controller, Engine::Object& parent) const {
        for (const Maker make : _makers)
            if (Engine::Object* view = make(controller, parent)) return view;
        return nullptr;
    }

private:
    using Maker = Engine::Object* (*)(const std::shared_ptr<BaseController>&, Engine::Object&);

    std::vector<Maker> _makers;
};

} // namespace Orvak::Pelto::UI
