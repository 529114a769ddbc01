#pragma once

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::Avatar {

/// One block of an avatar page.
class AvatarSectionController {
public:
    virtual ~AvatarSectionController() = default;
};

} // namespace Orvak::Pelto::Avatar
