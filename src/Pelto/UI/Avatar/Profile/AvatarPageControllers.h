#pragma once

#include "Pelto/Avatar/AvatarHashData.h"
#include "Pelto/UI/Arcade/Pages/TabBarController.h"
#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"

namespace Orvak::Pelto::Avatar {

class AvatarService;

/// A tab of the avatar profile: a list of sections, and a dot while it holds something unseen.
class AvatarPageController : public UI::TabPageControllerBase {
public:
    using Sections = std::vector<std::shared_ptr<AvatarSectionController>>;

    [[nodiscard]] PageType Type() const final { return _description.type; }
    [[nodiscard]] std::string PageName() const final { return _description.name; }
    [[nodiscard]] IObservable<bool> ShowTab() const final;
    /// While the page is active, what arrives counts as seen at once.
    [[nodiscard]] IObservable<bool> ShowIndicator() final;
    void SetActive(bool isActive) final;

    [[nodiscard]] const Sections& SectionControllers() const { return _description.sections; }

protected:
    struct Description {
        PageType type;
        std::string name;
        bool needsAvatar = true;
        std::string_view hashType; ///< Empty for a page that never has a dot.
        IObservable<AvatarHashData::HashData> hashes = Observable::Just(AvatarHashData::HashData{});
        Sections sections;
    };

    AvatarPageController(AvatarService& avatarService, Description description)
        : _avatarService(avatarService), _description(std::move(description)) {}

private:
    AvatarService& _avatarService;
    Description _description;
    bool _isActive = false;
};

class AvatarBodiesPageController final : public AvatarPageController {
public:
    AvatarBodiesPageController(UI::ArcadeFactoryStack& factoryStack, PeltoCore& core, PeltoServices& services);
};

class AvatarScreensPageController final : public AvatarPageController {
public:
    AvatarScreensPageController(UI::ArcadeFactoryStack& factoryStack, PeltoCore& core, PeltoServices& services);
};

class AvatarThemesPageController final : public AvatarPageController {
public:
    AvatarThemesPageController(UI::ArcadeFactoryStack& factoryStack, PeltoCore& core, PeltoServices& services);
};

class AvatarDailyPageController final : public AvatarPageController {
public:
    AvatarDailyPageController(UI::ArcadeFactoryStack& factoryStack, PeltoCore& core, PeltoServices& services);
};

class AvatarAccountPageController final : public AvatarPageController {
public:
    AvatarAccountPageController(UI::ArcadeFactoryStack& factoryStack, PeltoCore& core, PeltoServices& services);
};

} // namespace Orvak::Pelto::Avatar
