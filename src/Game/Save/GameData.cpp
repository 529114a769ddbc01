/*
 * Turns a snapshot of the save into typed fields, with a default for each value that is absent.
 * Record takes over the snapshot first and the other fields read from it, so it has to stay the
 * first member declared.
 */
#include "Game/Save/GameData.h"

#include "Base/Text.h"

namespace Orvak::Velmora {

GameData::GameData(Pelto::DataObject snapshot)
    : Record(std::move(snapshot)),
      MusicEnabled(Record.OptionalBool(Keys::MusicEnabled).value_or(true)),
      SoundEnabled(Record.OptionalBool(Keys::SoundEnabled).value_or(true)),
      GameTutorialSeen(Record.OptionalBool(Keys::GameTutorialSeen).value_or(false)),
      NextLevel(Record.OptionalInt(Keys::NextLevel).value_or(0)),
      TotalRoundsPlayed(Record.OptionalInt(Keys::TotalRoundsPlayed).value_or(0)),
      UnlockedNextLevel(Record.OptionalBool(Keys::UnlockedNextLevel).value_or(false)),
      NextLifeTime(Record.OptionalLong(Keys::NextLifeTime)),
      StartingOfferDeadline(Record.OptionalLong(Keys::StartingOfferDeadline)) {
    const Pelto::DataObject levels = Record.ChildOrEmpty(Keys::Levels);
    for (const std::string& key : levels.Keys()) {
        const auto number = Text::ParseInt(key);
        if (!number) throw Pelto::FormatException("Could not convert level key to int: " + key);
        const Pelto::DataObject level = levels.ChildOrEmpty(key);
        // SetLevelScore pads its keys, so "000012" is level 12. Keys that give the same number
        // share one entry, and the later one wins.
        LevelsData[*number] = {level.OptionalInt(Keys::Score).value_or(0), level.OptionalInt(Keys::Stars).value_or(0)};
    }

    const Pelto::DataObject skills = Record.ChildOrEmpty(Keys::Skills);
    for (const std::string& type : skills.Keys()) Skills[type] = skills.OptionalInt(type).value_or(0);
}

} // namespace Orvak::Velmora
