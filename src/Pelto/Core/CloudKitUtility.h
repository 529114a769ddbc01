#pragma once

#include "Base/Task.h"

#include <string>

namespace Orvak::Pelto {

struct CompletionResult {
    bool success = false;
    std::string errorMsg;
};

template <class T>
struct CompletionDataResult : CompletionResult {
    std::optional<T> resultData;
};

/// Turns the outcome of a task of the cloud kit into a log line and a result. Neither operation ever fails.
namespace CloudKitUtility {

Task<CompletionResult> HandleTask(Task<> task, std::string taskName);

template <class T>
Task<CompletionDataResult<T>> HandleDataTask(Task<T> task, std::string taskName) {
    CompletionDataResult<T> result{co_await HandleTask(task, std::move(taskName))};
    if (result.success) result.resultData = task.Result();
    co_return result;
}

/// The message, after the name of the code if the kit gave one.
std::string ParseExceptionMessage(const std::exception_ptr& failure);

} // namespace CloudKitUtility

} // namespace Orvak::Pelto
