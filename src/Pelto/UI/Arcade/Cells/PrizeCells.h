#pragma once

#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// A reward that the player has won. It turns grey when it expires.
class PrizeHistoryCell final : public ControllerView<PrizeHistoryCellController> {
public:
    void Setup(std::shared_ptr<PrizeHistoryCellController> controller);

private:
    void Build() override;
    void SetExpired(bool expired);

    Ui::ShapeRef _background;
    Ui::ImageRef _prizeIcon;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _statusLabel;
    Ui::ImageRef _satsIcon;
    Ui::LabelRef _amountLabel;
};

/// A row of the draw's prize table: some words, and an amount.
class DrawPrizeRow : public View {
protected:
    void BuildRow(const Ui::Node& icon);
    void Show(std::string text, std::int64_t sats);

private:
    Ui::LabelRef _label;
    Ui::LabelRef _amountLabel;
};

class PrizeCell final : public DrawPrizeRow {
public:
    void Setup(std::int64_t count, std::int64_t amount) { Show(std::to_string(count) + " x", amount); }

private:
    void Build() override;
};

class JackpotCell final : public DrawPrizeRow {
public:
    void Setup(std::string position, std::int64_t amount) { Show(std::move(position), amount); }

private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI::Arcade
