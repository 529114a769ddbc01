#pragma once

#include "Game/Tessarin/Screens/MenuScreen.h"

namespace Orvak::Velmora {

class ChaptersControl;

/// The screen from which the player picks a level, one chapter at a time. This is the one that the level scene shows.
class LevelScreenChapters final : public Tessarin::MenuScreen {
public:
    static void BuildScene();

    void OpenChapters();

private:
    void Build() override;

    Engine::Handle<ChaptersControl> _chaptersControl;
};

/// The same for a game without chapters: all its levels on one map.
class LevelScreen final : public Tessarin::MenuScreen {
public:
    explicit LevelScreen(int numLevels) : _numLevels(numLevels) {}

private:
    void Build() override;

    int _numLevels;
};

} // namespace Orvak::Velmora
