#pragma once

#include "Pelto/UI/Avatar/Profile/AvatarSectionController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The card that leads to the slot machine, on the home panel and on the avatar pages.
class AvatarGeneratorSectionController final : public Avatar::AvatarSectionController {
public:
    /// Unless `alwaysShow`, the card waits until the player has an avatar.
    AvatarGeneratorSectionController(ArcadeFactoryStack& stack, std::string sectionTitle, bool alwaysShow)
        : _stack(stack), _sectionTitle(std::move(sectionTitle)), _alwaysShow(alwaysShow) {}

    [[nodiscard]] IReadableData<bool> AvatarIsNull() const;
    [[nodiscard]] IReadableData<bool> EnableAvatarGenerator() const;
    [[nodiscard]] IReadableData<std::string> SectionTitle() const;
    [[nodiscard]] IReadableData<std::string> SpinButtonText() const;

    void SpinButtonTapped() const;

private:
    ArcadeFactoryStack& _stack;
    std::string _sectionTitle;
    bool _alwaysShow;
};

class AvatarGeneratorSection final : public ControllerView<AvatarGeneratorSectionController> {
public:
    void Setup(std::shared_ptr<AvatarGeneratorSectionController> controller);

private:
    void Build() override;
    [[nodiscard]] Ui::Node Card();

    Ui::ObjectRef _contents;
    Ui::LabelRef _sectionTitle;
    Ui::LabelRef _sectionSubtitle;
    Ui::LabelRef _spinButtonLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
