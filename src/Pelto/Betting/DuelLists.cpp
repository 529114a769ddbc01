/*
 * Sorts the duels into two lists of row objects and counts the ones to claim. Reset and Put only
 * change the stored duels; Refresh works out each status for the given time and hands both groups
 * to Show, which keeps the existing rows if it can.
 */
#include "Pelto/Betting/DuelLists.h"

#include <algorithm>

namespace Orvak::Pelto::Betting {
namespace {

using Group = std::vector<const DuelMatchData*>;

void Show(Group group, Variable<DuelMatchWrappers>& list, DateTime utcNow) {
    const auto find = [&group](const auto& wrapper) {
        return std::ranges::find(group, wrapper->DuelId(), &DuelMatchData::DuelId);
    };
    const auto isInGroup = [&](const auto& wrapper) { return find(wrapper) != group.end(); };
    // Ids are unique in each list, so equal sizes and every row found mean the same duels. The
    // rows then keep their order and only their contents change.
    if (list.Value().size() == group.size() && std::ranges::all_of(list.Value(), isInGroup)) {
        for (const auto& wrapper : list.Value()) wrapper->RefreshData(**find(wrapper), utcNow);
        return;
    }

    std::ranges::stable_sort(group, std::greater(), &DuelMatchData::JoinedAt);
    DuelMatchWrappers wrappers;
    for (const DuelMatchData* duel : group) wrappers.push_back(std::make_shared<DuelMatchWrapper>(*duel, utcNow));
    list.SetValue(std::move(wrappers));
}

} // namespace

void DuelMatchWrapper::RefreshData(const DuelMatchData& data, DateTime utcNow) {
    _data = data;
    _utcNow.SetValue(utcNow);
}

void DuelLists::Put(DuelMatchData duel) {
    const auto known = std::ranges::find(_duels, duel.DuelId, &DuelMatchData::DuelId);
    if (known == _duels.end()) {
        _duels.push_back(std::move(duel));
    } else {
        *known = std::move(duel);
    }
}

void DuelLists::Refresh(DateTime utcNow) {
    Group active;
    Group archived;
    int claimable = 0;
    for (DuelMatchData& duel : _duels) {
        duel.Status = duel.RefreshStatus(utcNow);
        (duel.IsArchived() ? archived : active).push_back(&duel);
        // A claimed duel can still have the status RequestRefund, so NeedsClaim alone would count
        // it.
        if (duel.NeedsClaim() && !duel.RewardsClaimed) ++claimable;
    }
    Show(std::move(active), _active, utcNow);
    Show(std::move(archived), _archived, utcNow);
    if (claimable != _claimableCount.Value()) _claimableCount.SetValue(claimable);
}

} // namespace Orvak::Pelto::Betting
