/*
 * Awaits a task and folds its ending, be it success, cancellation or failure, into a logged
 * CompletionResult, so callers test a flag instead of catching exceptions.
 */
#include "Pelto/Core/CloudKitUtility.h"

#include "Pelto/Core/OLog.h"
#include "Platform/Cloud/Auth.h"

namespace Orvak::Pelto {

Task<CompletionResult> CloudKitUtility::HandleTask(Task<> task, std::string taskName) {
    CompletionResult result;
    try {
        co_await task;
        result.success = true;
        OLog::Info(taskName + " task complete");
    } catch (const TaskCancelled&) {
        // Cancellation has its own handler ahead of the general one, so it is logged as a warning,
        // not an error.
        result.errorMsg = taskName + " Canceled";
        OLog::Warning(result.errorMsg);
    } catch (...) {
        result.errorMsg = ParseExceptionMessage(std::current_exception());
        OLog::Error(taskName + " encountered errors: " + result.errorMsg);
    }
    co_return result;
}

std::string CloudKitUtility::ParseExceptionMessage(const std::exception_ptr& failure) {
    if (!failure) return "";
    // Rethrowing recovers the exception's type: a CloudException gets the name of its code in
    // front, anything else goes to MessageOf.
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::CloudException& error) {
        return Platform::AuthErrorName(error.Code()) + ": " + error.what();
    } catch (...) {
        return MessageOf(failure);
    }
}

} // namespace Orvak::Pelto
