#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Orvak::Bench {

using SteadyClock = std::chrono::steady_clock;

/// The usable area of the desktop, less its panel, that the game's window and the floor's are fitted into: a 1920 x
/// 1080 desktop's unless the command line gives another. The offscreen display is smaller, and a smaller window
/// rasterises less.
struct Desktop {
    int width = 1920;
    int height = 1040;

    /// The one that this run measures at.
    static Desktop& Current();
};

/// Milliseconds since `start`.
double MillisecondsSince(SteadyClock::time_point start);

/// The value below which `fraction` of the samples lie; 0 for none.
double Percentile(std::vector<double> samples, double fraction);

/// The process's resident size now and at its peak, in megabytes, as the kernel counts them.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Figures as the benchmark prints them: one `name value` a line.
using Figures = std::map<std::string, double>;
void Print(const std::string& name, double value);

/// Times every frame that runs between `Begin` and `End`, filing it under the current label.
class FrameTimes final {
public:
    void SetLabel(std::string label) { _label = std::move(label); }
    void Begin() { _started = SteadyClock::now(); }
    void End() { _frames[_label].push_back(MillisecondsSince(_started)); }

    [[nodiscard]] const std::vector<double>& Of(const std::string& label) { return _frames[label]; }

private:
    std::string _label = "other";
    SteadyClock::time_point _started;
    std::map<std::string, std::vector<double>> _frames;
};

} // namespace Orvak::Bench
