/*
 * Checks a player name against its rules one after another and returns the message of the first
 * that fails.
 */
#include "Pelto/Core/OrvakIdUtility.h"

#include "Base/Text.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto {

namespace {

constexpr std::u32string_view UnicodeWhitespace = U"\t\n\v\f\r \x85\xA0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                                  U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
constexpr std::string_view AllowedCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

std::string OrvakIdUtility::ValidateOrvakId(std::string_view username) {
    if (username.empty()) return Tr("rename_player_popup.name_is_empty");
    // Decoded first, because a space such as U+3000 takes several bytes in UTF-8. This test must
    // precede the next, which would also refuse "ab c" but would blame special characters.
    if (Text::Decode(username).find_first_of(UnicodeWhitespace) != std::u32string::npos) {
        return Tr("rename_player_popup.name_has_whitespace");
    }
    if (username.find_first_not_of(AllowedCharacters) != std::string_view::npos) {
        return Tr("rename_player_popup.name_has_special_chars");
    }
    return "";
}

} // namespace Orvak::Pelto
