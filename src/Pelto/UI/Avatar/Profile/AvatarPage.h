#pragma once

#include "Pelto/UI/Avatar/Profile/AvatarPageControllers.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::Avatar {

/// The scrolling sections of any of the profile's tabs.
class AvatarPage final : public UI::ControllerView<AvatarPageController> {
public:
    void Setup(std::shared_ptr<AvatarPageController> controller);

private:
    void Build() override;

    Ui::ScrollRef _scroll;
};

} // namespace Orvak::Pelto::Avatar
