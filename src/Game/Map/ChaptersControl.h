#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Velmora {

class LevelMap;
struct Chapter;

/// The scroll view that shows the map of one chapter. It opens at the player's current level.
class ChaptersControl final : public Engine::Component {
public:
    /// `openChapters` shows the overview; the signpost at the end of a map leads there.
    explicit ChaptersControl(std::function<void()> openChapters) : _openChapters(std::move(openChapters)) {}

    /// The chapter of the level that was won last, if any.
    static const Chapter* GetLatestChapter();

    /// Does nothing for an unknown id.
    void OpenChapter(std::string_view chapterID);

    /// Empty after the last chapter.
    [[nodiscard]] std::string NextChapterID() const;
    [[nodiscard]] bool IsNextChapterUnlocked() const;

private:
    void OnCreated() override;
    void Start() override;
    void Decorate(LevelMap& map) const;

    std::function<void()> _openChapters;
    Ui::ScrollRef _scrollRect;
    const Chapter* _currentChapter = nullptr;
};

} // namespace Orvak::Velmora
