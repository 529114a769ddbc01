#include "Base/Url.h"
#include "Pelto/Service/ScoreService.h"
#include "support/SignedInFixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Orvak::App {
namespace {

using namespace std::chrono_literals;

/// What any process on the machine can do to the sandbox: keep that many connections going, each sending a tiny
/// request without a token as soon as the last one on it has been answered. A few threads share them, so that they
/// ask faster than the main thread answers even while it does nothing else.
class Flood final {
public:
    Flood(std::uint16_t port, std::size_t connections) {
        constexpr std::size_t Threads = 4;
        for (std::size_t i = 0; i < Threads; ++i) {
            _threads.emplace_back(
                [this, port, count = connections / Threads](const std::stop_token& stop) { Run(port, count, stop); });
        }
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;
    ~Flood() {
        for (std::jthread& thread : _threads) thread.request_stop();
    }

    /// Call it after each frame in which the main thread served requests.
    void NoteFrame() { ++_frames; }
    /// Whether the server refused for want of a place a request that was sent after the last frame. Until the next
    /// frame, which is the only time that the main thread takes requests, every place open to the flood is then taken.
    [[nodiscard]] bool HoldsEveryPlace() const { return _lastRefusedFrame >= _frames; }

private:
    struct Slot {
        int socket = -1;
        bool isSent = false;
        std::uint64_t sentAfter = 0; ///< The count of frames before it was sent.
        std::string answer;
    };

    void Run(std::uint16_t port, std::size_t count, const std::stop_token& stop) {
        const std::string request = "GET /getIP HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::vector<Slot> slots(count);
        std::vector<pollfd> polls(count);
        while (!stop.stop_requested()) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                Slot& slot = slots[i];
                if (slot.socket < 0) {
                    slot = {.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
                    ::connect(slot.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                }
                polls[i] = {.fd = slot.socket, .events = static_cast<short>(slot.isSent ? POLLIN : POLLOUT)};
            }
            if (::poll(polls.data(), polls.size(), 10) <= 0) continue;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (polls[i].revents != 0) Advance(slots[i], request);
            }
        }
        for (Slot& slot : slots) ::close(slot.socket);
    }

    void Advance(Slot& slot, const std::string& request) {
        if (!slot.isSent) {
            slot.sentAfter = _frames;
            slot.isSent = ::send(slot.socket, request.data(), request.size(), MSG_NOSIGNAL) > 0;
            if (slot.isSent) return;
        } else {
            char buffer[4096];
            const ssize_t received = ::recv(slot.socket, buffer, sizeof buffer, 0);
            if (received > 0) {
                // Only the status line counts.
                if (slot.answer.size() < 64) slot.answer.append(buffer, static_cast<std::size_t>(received));
                return;
            }
        }
        if (slot.answer.starts_with("HTTP/1.1 503 ")) {
            std::uint64_t last = _lastRefusedFrame;
            while (last < slot.sentAfter) {
                if (_lastRefusedFrame.compare_exchange_weak(last, slot.sentAfter)) break;
            }
        }
        ::close(slot.socket);
        slot = {};
    }

    std::atomic<std::uint64_t> _frames = 1;
    std::atomic<std::uint64_t> _lastRefusedFrame = 0;
    std::vector<std::jthread> _threads;
};

struct Score final : Pelto::ScoreService::IScoreData {
    Score() { tickets = 3; }
};

class LocalFloodTest : public Testing::SignedInFixture {
protected:
    static std::uint16_t BackendPort() {
        return static_cast<std::uint16_t>(*Url::Parse(World().backend.address)->port);
    }

    /// Frames as the game's loop runs them, at most 60 a second, each of which gives the server its slice, until
    /// `done` holds. Each begins only once the flood holds every place open to it, however long that takes. False if
    /// `done` does not hold in `patience`.
    bool RunFramesUntil(Flood& flood, const std::function<bool()>& done, std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (auto frame = std::chrono::steady_clock::now(); !done(); frame += std::chrono::microseconds(16'667)) {
            while (!flood.HoldsEveryPlace()) {
                if (std::chrono::steady_clock::now() > deadline) return false;
                std::this_thread::sleep_for(1ms);
            }
            if (std::chrono::steady_clock::now() > deadline) return false;
            App().Step(1.0f / 60);
            flood.NoteFrame();
            std::this_thread::sleep_until(std::max(frame, std::chrono::steady_clock::now() - 100ms));
        }
        return true;
    }
};

TEST_F(LocalFloodTest, TheScoresOfLevelsPlayedInRealTimeGoThroughAFloodOfAnonymousRequests) {
    std::size_t scores = 0;
    const Connection counting = World().network.RequestSent.Connect([&](const Sandbox::Request& request) {
        if (request.path.ends_with("/submit-score")) ++scores;
    });
    Flood flood(BackendPort(), 300);
    // Whenever a score comes between two frames, it finds every place that the flood can take taken. Had it no
    // places of its own, it would be refused until the player is asked to try again.
    constexpr int Levels = 10;
    for (int level = 0; level < Levels; ++level) {
        const Task<> submission = Services().ScoreService().SubmitScore(Score());
        ASSERT_TRUE(RunFramesUntil(flood, [&] { return !submission.IsPending(); }, 60s)) << level;
        EXPECT_EQ(FailureOf(submission), std::nullopt) << level;
        EXPECT_EQ(FatalError(), "") << level;
    }
    // Each reached the backend once.
    EXPECT_EQ(scores, static_cast<std::size_t>(Levels));
}

} // namespace
} // namespace Orvak::App
