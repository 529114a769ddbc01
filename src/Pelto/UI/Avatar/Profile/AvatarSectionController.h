#pragma once

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::Avatar {

/// One block of an avatar page.
class AvatarSectionController {
public:
    virtual ~AvatarSectionController() = default;
};

} // namespace Orvak::Pelto::Avatar
