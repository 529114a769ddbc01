/*
 * Spawns the driver with a temporary folder and a log of its own, then polls it, waits for it or
 * kills it. The process id is the state that the methods share: it goes back to zero when the
 * process is reaped, which tells the destructor that nothing is left to kill. Wait and Kill need a
 * process that has not been reaped yet.
 */
#include "support/DriveProcess.h"

#include "Base/Files.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <utility>

extern char** environ;

namespace Orvak::Testing {
namespace {

// Turns a wait status into one number: an exit with 3 gives 3, a kill by SIGKILL, signal 9, gives
// 128 + 9 = 137.
int StatusOf(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

} // namespace

DriveProcess::DriveProcess(const std::filesystem::path& data, const std::vector<std::string>& options,
    const std::filesystem::path& script, const std::filesystem::path& log) {
    std::vector<std::string> words{(Files::ProgramFolder() / "velmora-drive").string(), "--data", data.string()};
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(script.string());
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must not change from here until the
    // spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::string temporary = "TMPDIR=" + data.parent_path().string();
    std::vector<char*> environment{temporary.data()};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("TMPDIR=")) environment.push_back(*variable);
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the open, since it copies descriptor 1, which by then is the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failure = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + words[0]);
}

DriveProcess::~DriveProcess() {
    if (_pid > 0) Kill();
}

std::optional<int> DriveProcess::Ended() {
    int waited = 0;
    // With WNOHANG, waitpid returns 0 at once while the process still runs.
    if (waitpid(_pid, &waited, WNOHANG) != _pid) return std::nullopt;
    _pid = 0;
    return StatusOf(waited);
}

std::optional<int> DriveProcess::EndsBefore(Clock::time_point moment) {
    for (std::optional<int> status = Ended();; status = Ended()) {
        // The status is looked at before the clock, so a moment that has already passed still gets
        // one check.
        if (status || Clock::now() >= moment) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int DriveProcess::Wait() {
    int waited = 0;
    waitpid(std::exchange(_pid, 0), &waited, 0);
    return StatusOf(waited);
}

void DriveProcess::Kill() {
    kill(_pid, SIGKILL);
    Wait();
}

} // namespace Orvak::Testing
