#pragma once

#include "Base/Dynamic.h"
#include "Base/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files packaged with the program, named by their path below `assets/` without the extension: "Levels/12".
/// Main thread only, during a run.
namespace Orvak::Engine::Resources {

/// The file's bytes. If there is none, `Missing` is raised; ask `Exists` first where that is no mistake.
std::optional<std::string> Load(std::string_view path);

/// The file itself. A path that leads out of the assets names nothing.
std::optional<std::filesystem::path> Find(std::string_view path);
bool Exists(std::string_view path);

/// The JSON object of the file, with the members of each overlay's file of that path put over those below it: an
/// overlay changes a table only where it has to. None, after raising `Missing`, if no layer has the file; none if one
/// of them is not an object.
std::optional<Dynamic> LoadTable(std::string_view path);

/// The sorted names, without extension, of the files directly in `folder`.
std::vector<std::string> List(std::string_view folder);

/// `assets` beside the program, unless it has been set for this run.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path folder);
/// For the rest of the run, files in `folder` hide those of the root and of earlier overlays.
void AddOverlay(std::filesystem::path folder);

/// Raised with the path whenever `Load` finds nothing.
Event<std::string>& Missing();

} // namespace Orvak::Engine::Resources
