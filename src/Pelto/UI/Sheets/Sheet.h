#pragma once

#include "Pelto/UI/Binding/View.h"
#include "Pelto/UI/Sheets/SheetControllerBase.h"

namespace Orvak::Pelto::UI::Sheets {

/// A card at the bottom of the dimmed screen, with the contents that suit its controller.
class Sheet final : public ControllerView<SheetControllerBase> {
public:
    void Setup(std::shared_ptr<SheetControllerBase> controller);

private:
    void Build() override;
    void Update() override;
    void Slide(float progress);
    void Resize(float progress);
    [[nodiscard]] float ContentsHeight() const;

    Ui::ObjectRef _scrim;
    Ui::ElementRef _card;
    Ui::ObjectRef _background;
    Ui::ElementRef _contentsContainer;
    Ui::ObjectRef _contents;
    std::optional<float> _previousHeight;
};

/// The overlay's layer that holds the sheet.
class SheetsFactory final : public View, public ISheetsFactory {
public:
    void Setup(SheetService& sheetService);
    void OpenSheet(const std::shared_ptr<SheetControllerBase>& controller) override;

private:
    void OnDestroyed() override;

    SheetService* _sheetService = nullptr;
};

} // namespace Orvak::Pelto::UI::Sheets
