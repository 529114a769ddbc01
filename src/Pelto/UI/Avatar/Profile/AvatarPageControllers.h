#pragma once

#include "Pelto/Avatar/AvatarHashData.h"
#include "Pelto/UI/Arcade/Pages/TabBarController.h"
#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"

namespace Orvak::Pelto::Avatar {

class AvatarService;

/// A tab of the avatar profile: a list of sections, and a dot while it holds something unseen.
class AvatarPageController : public UI::Arcade::TabPageControllerBase {
public:
    using Sections = std::vector<std::shared_ptr<AvatarSectionController>>;

    [[nodiscard]] PageType Type() const final { return _type; }
    [[nodiscard]] std::string PageName() const final { return _name; }
    /// Only bodies and the account can be reached without an avatar.
    [[nodiscard]] IObservable<bool> ShowTab() const final;
    /// While the page is active, what arrives counts as seen at once.
    [[nodiscard]] IObservable<bool> ShowIndicator() final;
    void SetActive(bool isActive) final;

    [[nodiscard]] const Sections& SectionControllers() const { return _sections; }

protected:
    AvatarPageController(AvatarService& avatarService, PageType type, std::string name)
        : _avatarService(avatarService), _type(type), _name(std::move(name)) {}

    void Add(std::shared_ptr<AvatarSectionController> section) { _sections.push_back(std::move(section)); }
    /// Gives the tab a dot for that category.
    void Announce(std::string_view hashType, const IObservable<AvatarHashData::HashData>& hashes);

private:
    AvatarService& _avatarService;
    PageType _type;
    std::string _name;
    Sections _sections;
    std::string_view _hashType;
    IObservable<AvatarHashData::HashData> _hashes = Observable::Just(AvatarHashData::HashData{});
    bool _isActive = false;
};

class AvatarBodiesPageController final : public AvatarPageController {
public:
    explicit AvatarBodiesPageController(UI::Arcade::ArcadeFactoryStack& stack);
};

class AvatarScreensPageController final : public AvatarPageController {
public:
    explicit AvatarScreensPageController(UI::Arcade::ArcadeFactoryStack& stack);
};

class AvatarThemesPageController final : public AvatarPageController {
public:
    explicit AvatarThemesPageController(UI::Arcade::ArcadeFactoryStack& stack);
};

class AvatarDailyPageController final : public AvatarPageController {
public:
    explicit AvatarDailyPageController(UI::Arcade::ArcadeFactoryStack& stack);
};

class AvatarAccountPageController final : public AvatarPageController {
public:
    explicit AvatarAccountPageController(UI::Arcade::ArcadeFactoryStack& stack);
};

} // namespace Orvak::Pelto::Avatar
