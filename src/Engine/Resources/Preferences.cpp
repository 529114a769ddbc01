/*
 * Keeps a map of values in memory, reads it once from preferences.json in the runtime's data
 * folder and writes it back after changes. The getters read only the map. A change marks the map
 * as changed and starts a timer unless one is pending; the timer, an explicit call and the
 * destructor all end in Save.
 */
#include "Engine/Resources/Preferences.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Runtime.h"

#include <utility>

namespace Orvak::Engine {
namespace {

/// Long enough for a burst of changes to be written once.
constexpr TimeSpan SaveDelay = std::chrono::milliseconds(500);

DynamicMap ReadValues(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) return {};
    if (const auto values = Json::TryParse(*text); values && values->IsMap()) return values->AsMap();

    // Moves the file aside, since the next save would otherwise write over it. The run begins with
    // no values even if the rename fails.
    const std::string keptAs = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, keptAs, ignored);
    Log::Error("The preferences cannot be read and start afresh. The old file is kept as {}.", keptAs);
    return {};
}

} // namespace

Preferences::Preferences() {
    const std::filesystem::path& folder = Runtime::Current().DataFolder();
    // Leaves _file empty, which makes Save write nothing.
    if (folder.empty()) return;
    _file = folder / "preferences.json";
    _values = ReadValues(_file);
}

Preferences::~Preferences() {
    Save();
}

Preferences& Preferences::Current() {
    return Runtime::Current().Singleton<Preferences>();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return _values[key].IsInt() ? _values[key].IntOr(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return _values[key].IsDouble() ? static_cast<float>(_values[key].AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return _values[key].StringOr(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Has(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) ScheduleSave();
}

void Preferences::Save() {
    if (!_changed || _file.empty()) return;
    try {
        Files::WriteAtomic(_file, Json::WriteIndented(_values));
        // Cleared only after the write: if that throws, the next Save writes again.
        _changed = false;
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved. {}", error.what());
    }
}

void Preferences::Set(std::string_view key, Dynamic value) {
    _values.Set(key, std::move(value));
    ScheduleSave();
}

void Preferences::ScheduleSave() {
    _changed = true;
    // The pending timer takes this change along: changes at 0 ms and 400 ms are both written at
    // 500 ms. A steady stream cannot put the write off.
    if (std::exchange(_saveScheduled, true)) return;
    Runtime::Current().SetTimer(SaveDelay, [this] {
        // Cleared before Save, so that a later change starts a new timer even if this write fails.
        _saveScheduled = false;
        Save();
    });
}

} // namespace Orvak::Engine
