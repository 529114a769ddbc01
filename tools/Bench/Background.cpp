#include "Bench/Background.h"

#include "Base/Files.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Orvak::Bench {
namespace {

/// A program that runs beside the benchmark, ended with it. Its first line of output is its process id.
class Child final {
public:
    explicit Child(const std::string& command) : _output(popen(("echo $$; exec " + command).c_str(), "r")) {
        if (!_output) throw std::runtime_error("Cannot run " + command);
        _id = std::stoi(ReadLine().value_or("0"));
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_id > 0) kill(_id, SIGTERM);
        while (ReadLine()) {
        }
        pclose(_output);
    }

    std::optional<std::string> ReadLine() {
        std::string line;
        for (int c = std::fgetc(_output); c != '\n'; c = std::fgetc(_output)) {
            if (c == EOF) return std::nullopt;
            line += static_cast<char>(c);
        }
        return line;
    }

    /// The processor time, user and system, that it has taken so far.
    [[nodiscard]] double CpuMilliseconds() const {
        std::ifstream file(fmt::format("/proc/{}/stat", _id));
        std::string stat((std::istreambuf_iterator<char>(file)), {});
        // The fields after the command's name, which is in parentheses and may hold spaces.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int index = 3; fields >> field && index <= 15; ++index) {
            if (index == 14 || index == 15) ticks += std::stod(field);
        }
        return ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    std::FILE* _output;
    int _id = 0;
};

void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
}

double CpuOver(const Child& game, std::chrono::seconds period) {
    const double before = game.CpuMilliseconds();
    std::this_thread::sleep_for(period);
    return game.CpuMilliseconds() - before;
}

} // namespace

void RunBackground(Amount amount, const std::filesystem::path& data) {
    using namespace std::chrono_literals;
    const auto period = amount.quick ? 1s : 4s;
    const auto game = Files::ProgramFolder() / "velmora";
    if (!std::filesystem::exists(game)) throw std::runtime_error("There is no " + game.string());

    // Only the abstract socket, so that the display leaves no /tmp/.X11-unix behind.
    Child display("Xvfb -displayfd 1 -nolisten unix -screen 0 1920x1080x24 -noreset 2>/dev/null");
    const auto number = display.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start.");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");

    Child velmora(fmt::format("'{}' --data '{}' 2>/dev/null", game.string(), data.string()));
    const std::string window = "xdotool search --sync --onlyvisible --name '^Velmora$'";
    Run("timeout 30 " + window + " >/dev/null");
    // Launching is over once the home screen stands.
    std::this_thread::sleep_for(amount.quick ? 2s : 5s);
    Print("foreground_cpu_ms", CpuOver(velmora, period));
    // With no window manager here, taking the window off the screen is what tells the game it was minimised.
    Run("timeout 10 " + window + " windowunmap --sync %1");
    std::this_thread::sleep_for(1s);
    Print("background_cpu_ms", CpuOver(velmora, period));
    Print("background_seconds", static_cast<double>(period.count()));
}

} // namespace Orvak::Bench
