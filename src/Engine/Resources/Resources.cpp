/*
 * Resolves asset names to files in a root folder and the overlays stacked on it, and reads them.
 * Load, Find, Exists and List share one cached listing per folder, in which a later source
 * replaces an earlier one's file of the same name. LoadTable goes round that cache, because it
 * needs the file of each source and not just the topmost.
 */
#include "Engine/Resources/Resources.h"

#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Runtime.h"

#include <map>

namespace Orvak::Engine::Resources {
namespace {

namespace fs = std::filesystem;

/// The files of one folder, by their names without extension.
using Listing = std::map<std::string, fs::path>;

struct Catalogue {
    /// The root first, then the overlays.
    std::vector<fs::path> sources{Files::ProgramFolder() / "assets"};
    // Keyed by the folder below the sources, with all sources merged. Folders that do not exist
    // are kept as empty listings, so files that appear later are seen only after SetRoot or
    // AddOverlay has cleared this.
    std::map<fs::path, Listing> listings;
    Event<std::string> missing;
};

Catalogue& TheCatalogue() {
    return Runtime::Current().Singleton<Catalogue>();
}

Listing ReadFolder(const fs::path& folder) {
    Listing listing;
    std::error_code error;
    // With an error code, a folder that does not exist gives no entries instead of throwing, so an
    // overlay need not have every folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().filename().string().starts_with('.')) continue;
        // Where only the extensions differ, the choice must not depend on the file system's order.
        fs::path& chosen = listing[entry.path().stem()];
        // For a.jpg and a.png, a.jpg is chosen in either order, as the smaller path.
        if (chosen.empty() || entry.path() < chosen) chosen = entry.path();
    }
    return listing;
}

// Refuses any ".." component, even in Levels/../Fonts, which would end up inside again.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

const Listing& ListingOf(const fs::path& folder) {
    Catalogue& catalogue = TheCatalogue();
    const auto [entry, isNew] = catalogue.listings.try_emplace(folder);
    if (isNew && StaysInside(folder)) {
        for (const fs::path& source : catalogue.sources) {
            // Sources run from the root to the last overlay, so the overlay's file wins even where
            // its extension differs.
            for (const auto& [name, file] : ReadFolder(source / folder)) entry->second[name] = file;
        }
    }
    return entry->second;
}

} // namespace

std::optional<std::string> Load(std::string_view path) {
    const auto file = Find(path);
    auto bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) Missing()(std::string(path));
    return bytes;
}

std::optional<fs::path> Find(std::string_view path) {
    const fs::path wanted(path);
    const Listing& listing = ListingOf(wanted.parent_path());
    const auto found = listing.find(wanted.filename());
    return found == listing.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Dynamic> LoadTable(std::string_view path) {
    const fs::path wanted(path);
    if (!StaysInside(wanted)) return std::nullopt;
    std::optional<DynamicMap> table;
    for (const fs::path& source : TheCatalogue().sources) {
        const Listing listing = ReadFolder(source / wanted.parent_path());
        const auto found = listing.find(wanted.filename());
        if (found == listing.end()) continue;
        const auto layer = Json::TryParse(Files::Read(found->second).value_or(""));
        if (!layer || !layer->IsMap()) return std::nullopt;
        if (!table) table.emplace();
        // Later layers win: a = 1, b = 2 in the root and b = 3 in an overlay give a = 1, b = 3.
        table->Merge(layer->AsMap());
    }
    if (!table) Missing()(std::string(path));
    return table ? std::optional<Dynamic>(*table) : std::nullopt;
}

bool Exists(std::string_view path) {
    return Find(path).has_value();
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [name, file] : ListingOf(folder)) names.push_back(name);
    return names;
}

const fs::path& Root() {
    return TheCatalogue().sources.front();
}

void SetRoot(fs::path folder) {
    TheCatalogue().sources.front() = std::move(folder);
    // The cached listings hold full paths below the old root.
    TheCatalogue().listings.clear();
}

void AddOverlay(fs::path folder) {
    TheCatalogue().sources.push_back(std::move(folder));
    TheCatalogue().listings.clear();
}

Event<std::string>& Missing() {
    return TheCatalogue().missing;
}

} // namespace Orvak::Engine::Resources
