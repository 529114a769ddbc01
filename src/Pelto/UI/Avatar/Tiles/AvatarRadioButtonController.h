#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"
#include "Pelto/Reactive/PublishSubject.h"
#include "Pelto/UI/Arcade/Components/RadioButtonsController.h"

namespace Orvak::Pelto::Avatar {

class AvatarRendererController;
class AvatarService;

struct AvatarRadioButtonData : UI::RadioButtonData {
    std::string ItemId;
    bool HasRarityBadge = false;
    Color RarityColor;
    bool HasNewBadge = false;

    [[nodiscard]] const std::string& Identifier() const final { return ItemId; }
};

struct AvatarBodyRadioButtonData final : AvatarRadioButtonData {
    CombinedMetadata Metadata; ///< The body, and the screen and palette to draw it with.
};

struct AvatarScreenRadioButtonData final : AvatarRadioButtonData {
    ScreenMetadata Screen;
};

struct AvatarColorPaletteRadioButtonData final : AvatarRadioButtonData {
    ColorPaletteMetadata ColorPalette;
};

/// An item to pick from a group.
class AvatarRadioButtonController : public UI::IRadioButtonController {
public:
    [[nodiscard]] UI::RadioDataPointer Data() const final { return _avatarData; }
    [[nodiscard]] const AvatarRadioButtonData& AvatarData() const { return *_avatarData; }
    [[nodiscard]] const std::shared_ptr<AvatarRendererController>& Renderer() const { return _renderer; }
    [[nodiscard]] IObservable<UI::RadioDataPointer> RadioButtonTrigger() const final { return _radioButtonTrigger; }
    [[nodiscard]] IReadableData<bool> IsActive() const { return _isActive; }

    void SetActive(bool isActive) final { _isActive.SetValue(isActive); }
    void RadioButtonTapped() { _radioButtonTrigger.Emit(_avatarData); }

protected:
    AvatarRadioButtonController(
        std::shared_ptr<const AvatarRadioButtonData> data, std::shared_ptr<AvatarRendererController> renderer)
        : _avatarData(std::move(data)), _renderer(std::move(renderer)) {}

private:
    std::shared_ptr<const AvatarRadioButtonData> _avatarData;
    std::shared_ptr<AvatarRendererController> _renderer;
    PublishSubject<UI::RadioDataPointer> _radioButtonTrigger;
    Variable<bool> _isActive{false};
};

class AvatarBodyRadioButtonController final : public AvatarRadioButtonController {
public:
    /// With `continuouslyObserve` the body always wears the player's current screen and palette.
    AvatarBodyRadioButtonController(
        const AvatarService& avatarService, const AvatarBodyRadioButtonData& bodyData, bool continuouslyObserve);

private:
    SubscriptionGroup _subscriptionGroup;
};

class AvatarScreenRadioButtonController final : public AvatarRadioButtonController {
public:
    explicit AvatarScreenRadioButtonController(const AvatarScreenRadioButtonData& data);
};

class AvatarColorPaletteRadioButtonController final : public AvatarRadioButtonController {
public:
    explicit AvatarColorPaletteRadioButtonController(const AvatarColorPaletteRadioButtonData& data);
};

} // namespace Orvak::Pelto::Avatar
