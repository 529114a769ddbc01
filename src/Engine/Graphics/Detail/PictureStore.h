#pragma once

#include "Engine/Graphics/Picture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Orvak::Engine {

/// Rasterised pictures kept between launches in a folder of their own, so that a screen seen before opens without
/// rasterising its large pictures again. A picture is filed under a key made from its name, its size level and the
/// contents it is made from; a change to any of them finds nothing. Files are read as untrusted: one that is damaged,
/// cut short or made for another key is taken for none, and the next `Store` replaces it.
///
/// Only regular files of the size that a picture can have are read, never through a link, and nothing outside the
/// folder is ever written or deleted: a `folder` that is not a real folder is put aside under another name and made
/// anew.
///
/// `Load` may run on any thread, `Store` on one thread at a time.
class PictureStore final {
public:
    static constexpr std::size_t DefaultBudget = std::size_t{64} << 20;
    /// The window that the default budget is made for: a phone's screen on a 1920 x 1080 desktop.
    static constexpr double DefaultWindowPixels = 468.0 * 936;

    /// Made when first written to, readable by its owner only.
    explicit PictureStore(std::filesystem::path folder, std::size_t budget = DefaultBudget);

    /// What a session makes grows with the window's pixels, and so does its budget: the default, for the window that
    /// a 1920 x 1080 desktop gives the phone's screen, and more for a larger one.
    [[nodiscard]] static std::size_t BudgetFor(int windowPixels);

    [[nodiscard]] static std::string KeyOf(std::string_view name, int level, std::string_view contents);

    [[nodiscard]] std::optional<Picture> Load(const std::string& key) const;

    /// Once the files add up to more than the budget, drops those that were used longest ago. Failures to write are
    /// logged as warnings: the pictures are only made again.
    void Store(const std::string& key, const Picture& picture);

private:
    /// The folder, made if need be, opened without following a link; -1, with a warning, if it cannot be.
    [[nodiscard]] int OpenFolder() const;
    void KeepWithinBudget(int folder);

    std::filesystem::path _folder;
    std::size_t _budget;
    std::optional<std::size_t> _bytes; ///< Counted at the first write.
};

} // namespace Orvak::Engine
