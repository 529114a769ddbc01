#pragma once

#include "Base/Task.h"
#include "Pelto/Reactive/Variable.h"

#include <string>

namespace Orvak::Pelto {

class PeltoCore;
struct BackendReply;

/// The player's Nostr public key, which the backend keeps with the profile.
class NostrService final {
public:
    struct EditResult {
        bool success = false;
        std::string message; ///< The backend's reason for a refusal.
    };

    explicit NostrService(PeltoCore& core) : _core(core) {}

    /// Empty while there is none, as during a refresh.
    [[nodiscard]] IReadableData<std::string> NostrPubkey() const { return _nostrPubkey; }
    [[nodiscard]] IReadableData<bool> HasNostrPubkey() const;

    /// Never fails: whatever goes wrong is logged or reported, and leaves the key empty.
    Task<> RefreshNostrPubkey();
    /// The key's form is not checked here. A refusal keeps the old key; a status above 400 fails the task.
    Task<EditResult> EditNostrPubkey(std::string npub);

private:
    Task<BackendReply> GetNostrPubkey();
    Task<BackendReply> PutNostrPubkey(std::string npub);

    PeltoCore& _core;
    Variable<std::string> _nostrPubkey;
};

} // namespace Orvak::Pelto
