/*
 * Answers the member questions of menus and battle windows from fixed id lists, with user data and
 * master records consulted only for eligibility and names. The lists are function-local statics,
 * built on first use and shared by all later calls. The provider overrides in the header forward
 * to the methods here, so a rule changed here changes the matching override too.
 */
#include "game/state/party/Variant6MemberRules.h"

#include <algorithm>
#include <initializer_list>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

using MemberIds = std::vector<std::int32_t>;

// Both ends are included: Span(15, 29, {31, 32}) gives 15 to 29, then 31 and 32, seventeen ids
// without 30.
MemberIds Span(std::int32_t first, std::int32_t last, std::initializer_list<std::int32_t> more = {}) {
    MemberIds ids;
    for (std::int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

const std::map<std::int32_t, MemberIds>& AllowedLists() {
    static const std::map<std::int32_t, MemberIds> lists{{3, Span(15, 29, {31, 32})},
                                                         {2, Span(14, 28, {31, 32})}};
    return lists;
}

const MemberIds& ListM1() {
    static const MemberIds ids{12, 15, 17, 22, 23};
    return ids;
}
const MemberIds& ListM2() {
    static const MemberIds ids = Span(1, 14);
    return ids;
}
const MemberIds& ListM3() {
    static const MemberIds ids{1, 7};
    return ids;
}
// Equal to M2 in content but separate, so a change to one list does not reach the other.
const MemberIds& ListM4() {
    static const MemberIds ids = Span(1, 14);
    return ids;
}

bool Holds(const MemberIds& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string MessageText(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

}  // namespace

std::vector<std::int32_t> Variant6MemberRules::GetAllowedList(std::int32_t key) const {
    const auto found = AllowedLists().find(key);
    return found != AllowedLists().end() ? found->second : MemberIds{};
}

// Being on the list means refusal: key 3 refuses 15 and passes 14, while key 2 refuses 14 and
// passes 29.
bool Variant6MemberRules::IsAllowed(std::int32_t key, std::int32_t id) const {
    const auto found = AllowedLists().find(key);
    return found == AllowedLists().end() || !Holds(found->second, id);
}

bool Variant6MemberRules::IsNotInM1(std::int32_t id) const {
    return !Holds(ListM1(), id);
}

bool Variant6MemberRules::IsInM2(std::int32_t id) const {
    return Holds(ListM2(), id);
}

std::int32_t Variant6MemberRules::CountM2() const {
    return static_cast<std::int32_t>(ListM2().size());
}

bool Variant6MemberRules::IsEligible(const OwnedCharacter* character) const {
    if (character == nullptr)
        return true;
    const std::int32_t id = character->GetCharacterId();
    // The fixed ids are settled before the user data is read, so its list cannot change the answer
    // for 1, 7 or 16.
    if (Holds(ListM3(), id))
        return true;
    if (id == kHiddenValue)
        return false;
    return !UserDataManager::Instance().IntListB().empty();
}

std::optional<std::string> Variant6MemberRules::GetNameText(std::int32_t id) const {
    if (id == kSpecialId)
        return MessageText(kSpecialNameKey);
    // An unknown id gives no value, whereas a missing message table gives an empty string.
    const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(id);
    if (record == nullptr)
        return std::nullopt;
    return MessageText(record->GetNameKey());
}

bool Variant6MemberRules::IsInM4(std::int32_t id) const {
    return Holds(ListM4(), id);
}

}  // namespace game
