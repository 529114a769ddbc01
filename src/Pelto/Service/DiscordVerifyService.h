#pragma once

#include "Base/Task.h"
#include "Pelto/Reactive/Variable.h"

#include <string>

namespace Orvak::Pelto {

class PeltoCore;

/// Gets the one-time code with which the player links a Discord account.
class DiscordVerifyService final {
public:
    struct GenerateVerificationResponseData {
        std::string connectionCode;
        std::string verificationMessage;
    };

    struct GenerateVerificationResponse {
        std::int64_t status = 0; ///< 200 on success.
        std::string msg;
        GenerateVerificationResponseData data;
    };

    explicit DiscordVerifyService(PeltoCore& core) : _core(core) {}

    /// Empty while there is none, as during a request.
    [[nodiscard]] IReadableData<std::string> VerificationCode() const { return _verificationCode; }
    [[nodiscard]] IReadableData<bool> HasVerificationCode() const;
    void ClearVerificationCode() { _verificationCode.SetValue(""); }

    /// A refusal in the envelope is yielded, with the code left empty; any other failure fails the task.
    Task<GenerateVerificationResponse> GenerateVerificationCode();

private:
    Task<GenerateVerificationResponse> GenerateCode();

    PeltoCore& _core;
    Variable<std::string> _verificationCode;
};

} // namespace Orvak::Pelto
