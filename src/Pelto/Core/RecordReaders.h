#pragma once

#include "Pelto/Core/DataObject.h"

/// Shapes that recur in the records which operators edit.
namespace Orvak::Pelto {

/// The parts between the commas, untrimmed. An empty text has none.
std::vector<std::string> SplitCommaList(std::string_view text);

/// From a record of texts by language code, the one for the device's language, else the English one, else the empty
/// text. A value that is no text is reported.
std::string TextInDeviceLanguage(const DataObject& texts);
/// The same, with a line break for each backslash followed by an "n".
std::string LocalizedString(const DataObject& texts);

/// One `Model(key, child)` for each child of `parent`, in its order.
template <class Model>
std::vector<Model> ReadKeyedRecords(const DataObject& parent) {
    std::vector<Model> models;
    for (const std::string& key : parent.Keys()) models.emplace_back(key, parent.ChildOrEmpty(key));
    return models;
}

} // namespace Orvak::Pelto
