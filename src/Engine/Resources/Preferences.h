#pragma once

#include "Base/Dynamic.h"

#include <filesystem>

namespace Orvak {
class Runtime;
}

namespace Orvak::Engine {

/// Small values that last from one run to the next, kept in the data folder (in memory only if the run has none).
/// Changes are written by themselves within a second, and when the run ends. Main thread only.
class Preferences final {
public:
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    static Preferences& Current();

    // A key that is absent, or holds another type, gives the fallback.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes pending changes now. A failure is logged, and the next save tries again.
    void Save();

private:
    friend class Orvak::Runtime;

    Preferences();

    void Set(std::string_view key, Dynamic value);
    void ScheduleSave();

    std::filesystem::path _file;
    DynamicMap _values;
    bool _changed = false;
    bool _saveScheduled = false;
};

} // namespace Orvak::Engine
