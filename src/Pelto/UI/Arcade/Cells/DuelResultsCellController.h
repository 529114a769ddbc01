/*
 * Publishes one duel as a finished row, so that the cell needs none of the duel's rules. The
 * shared duel supplies both the data and the clock, and a tap passes its data to the select
 * action.
 */
#pragma once

#include "Pelto/Betting/DuelLists.h"

namespace Orvak::Pelto::Avatar {
class AvatarBodyRendererController;
}

namespace Orvak::Pelto::UI::Arcade {

/// One duel in a list.
class DuelResultsCellController final {
public:
    using SelectAction = std::function<void(Betting::DuelMatchData)>;

    // A snapshot of display values with no link back to the duel; a change means a new Row.
    struct Row {
        static Row Of(const Betting::DuelMatchData& duel, DateTime utcNow);

        std::string OpponentOrvakId;
        std::string DurationSinceStart;
        std::string Status;
        Color StatusLabelColor;
        bool NeedsClaim = false;
        bool CanShowBolts = false;
        std::string BoltsValue;
        bool CanShowXp = false;
        std::string XpValue;
    };

    // The duel must not be null, as its clock is subscribed to at once.
    DuelResultsCellController(SelectAction onSelect, std::shared_ptr<Betting::DuelMatchWrapper> duel);

    [[nodiscard]] const auto& OpponentAvatarRendererController() const { return _opponentAvatar; }
    /// Changes every second.
    [[nodiscard]] IReadableData<Row> Contents() const { return _contents; }

    // Reads the duel at the moment of the tap, not as it was when the last row was made.
    void CellTapped() const { _onSelect(_duel->Data()); }

private:
    void RefreshData(DateTime utcNow);

    SelectAction _onSelect;
    std::shared_ptr<Betting::DuelMatchWrapper> _duel;
    std::shared_ptr<Avatar::AvatarBodyRendererController> _opponentAvatar;
    Variable<Row> _contents;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Arcade
