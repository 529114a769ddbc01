/*
 * Declares the view that blocks an outdated build, with a loading header it shares its
 * controller's data with.
 */
#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Loading/LoadingHeader.h"

namespace Orvak::Pelto::UI {

class ForceUpdateController;

class ForceUpdatePanel final : public ControllerView<ForceUpdateController> {
public:
    void Setup(std::shared_ptr<ForceUpdateController> controller);

private:
    void Build() override;

    LoadingHeader _header;
    Ui::LabelRef _description;
};

} // namespace Orvak::Pelto::UI
