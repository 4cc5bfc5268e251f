/*
 * Looks up a message text and strips its tags unless KeepsMarkup grants an exception. The
 * exception needs both a certain character among the user data's characters and a key that matches
 * one of a fixed range of content records.
 */
#include "game/state/party/Variant6MessageText.h"

#include <algorithm>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/Variant6EntryPredicates.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

std::string Variant6MessageText::GetText(const std::string& key) const {
    const std::string text = MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : std::string{};
    return KeepsMarkup(key) ? text : TextMarkup::StripTags(text);
}

bool Variant6MessageText::KeepsMarkup(const std::string& key) const {
    const auto party = UserDataManager::Instance().GetCharacters(false);
    const Variant6EntryPredicates::CharacterTest isMarkupCharacter =
        Variant6EntryPredicates::CharacterIdIs(kMarkupCharacter);
    if (std::none_of(party.begin(), party.end(), [&isMarkupCharacter](const auto& character) {
            return isMarkupCharacter(character.get());
        }))
        return false;
    // The flag, not an empty list, marks the reading as done, so ids without a record are not
    // looked up again. The character test above comes first, so the records are not read until
    // that character is present.
    if (!recordsRead_) {
        recordsRead_ = true;
        for (std::int32_t id = kFirstRecord; id <= kLastRecord; ++id)
            if (const ContentRecord* record = RecordLookup::Find<ContentRecord>(id))
                records_.push_back(record);
    }
    return std::any_of(records_.begin(), records_.end(), Variant6EntryPredicates::TextIs(key));
}

}  // namespace game
