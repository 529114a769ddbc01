/*
 * Declares the page dots in three parts: a controller that holds the numbers, a single dot, and
 * the row that watches the one and fills itself with the other.
 */
#pragma once

#include "Pelto/UI/Binding/CellList.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class PageIndicatorDisplayController final {
public:
    // Handed out as readable data, so RefreshIndexes remains the only way to change it.
    [[nodiscard]] IReadableData<int> PageCount() const { return _pageCount; }
    [[nodiscard]] IReadableData<int> CurrentIndex() const { return _currentIndex; }
    void RefreshIndexes(int pageCount, int currentIndex);

private:
    Variable<int> _pageCount;
    Variable<int> _currentIndex;
};

class PageIndicator final : public View {
public:
    // Fades the dot's whole element and leaves its colour alone.
    void SetAlpha(float alpha) { Owner().Element()->SetOpacity(alpha); }

private:
    void Build() override;
};

/// A dot for each page; that of the current one is bright.
class PageIndicatorDisplay final : public View {
public:
    void Setup(const PageIndicatorDisplayController& controller);

private:
    void Build() override;

    CellList<PageIndicator> _dots;
};

} // namespace Orvak::Pelto::UI::Arcade
