/*
 * Turns a character's condition records into what a menu panel draws. Show takes one of two paths:
 * the detailed one picks a portrait through ShowPortrait, the other sets the row's frame, then its
 * tint, then its markers. The row path works out the set name and the ordered kinds once and hands
 * the same values to the frame and to GetMarkerOffset, so that the markers are looked up for the
 * pose being drawn. Conditions and HasKind are the common way to read the character, and they
 * treat missing parameters as no conditions.
 */
#include "game/ui/widgets/ConditionDisplay.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ConstantKeyTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"

namespace game {
namespace {

const CharacterParameter::ConditionList& Conditions(const OwnedCharacter& character) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const CharacterParameter::ConditionList kNone;
    const PartyMemberStatus* parameters = character.GetParameters();
    return parameters == nullptr ? kNone : parameters->Conditions();
}

bool HasKind(const OwnedCharacter& character, std::int32_t kind) {
    const CharacterParameter::ConditionList& conditions = Conditions(character);
    return std::any_of(conditions.begin(), conditions.end(), [kind](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == kind;
    });
}

// The first row of the table's records that matches; null without master data or the table.
template <class Record, class Predicate>
const Record* FindFirstRow(Predicate predicate) {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<Record>() == nullptr)
        return nullptr;
    const auto* rows = MasterData::Instance()->GetAll<Record>();
    return rows == nullptr ? nullptr : rows->FindFirst(predicate);
}

std::string PortraitGroup(const OwnedCharacter& character) {
    return AssetPathTable::GetName(character.GetCharacterId(), character.GetProgressId(), 1);
}

}  // namespace

void ConditionDisplay::Show(const OwnedCharacter& character, bool detailed) {
    // Each form activates its own part and leaves the other as it is; Hide is what turns both off.
    if (detailed) {
        UiExtensions::SetComponentActive(portrait.get(), true);
        ShowPortrait(character);
        return;
    }
    UiExtensions::SetComponentActive(row.get(), true);
    const std::vector<std::int32_t> orderedIds = OrderedConditionKinds(character);

    const std::string setName = ChooseSetName(character);
    const bool marker9 = HasKind(character, 9);
    const bool marker10 = HasKind(character, 10);
    const bool marker204 = HasKind(character, 204);

    if (row)
        row->SetFrame(character.GetCharacterId(), character.GetProgressId(), setName, &orderedIds);

    // The top condition colours the sprite: kind 11 first, then 34, then the rest in list order.
    const std::vector<std::int32_t> shown = ConfigManager::GetShownConditionIds();
    // Filtered by the configured list, not by the one behind orderedIds, so a condition can count
    // for the frame and still give no tint.
    std::vector<const ConditionRecord*> candidates;
    for (const ConditionRecord* record : Conditions(character))
        if (record != nullptr &&
            std::find(shown.begin(), shown.end(), record->GetConditionId()) != shown.end())
            candidates.push_back(record);
    // Stability matters because all kinds but 11 and 34 share one key. Candidates 9, 34, 10, 11
    // become 11, 34, 9, 10, so 11 gives the tint; with 9 and 10 alone, the one listed first does.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ConditionRecord* a, const ConditionRecord* b) {
                         return ConditionSortKey(*a) < ConditionSortKey(*b);
                     });
    if (row)
        row->SetStatusTint(candidates.empty() ? nullptr : candidates.front());

    // The set of kind 5 is drawn without markers, even when the character also has kind 9, 10 or
    // 204.
    if (setName == kKind5SetName || !row)
        return;
    // The overlay letters do not follow the order of the kinds: 9 uses B, 10 uses A and 204 uses
    // C.
    if (marker9) {
        const auto [x, y] = GetMarkerOffset(character, setName, 9, orderedIds);
        row->ShowOverlayB(x, y);
    }
    if (marker10) {
        const auto [x, y] = GetMarkerOffset(character, setName, 10, orderedIds);
        row->ShowOverlayA(x, y);
    }
    if (marker204) {
        const auto [x, y] = GetMarkerOffset(character, setName, 204, orderedIds);
        row->ShowOverlayC(x, y);
    }
}

void ConditionDisplay::Hide() {
    if (row)
        row->Reset();
    UiExtensions::SetComponentActive(row.get(), false);
    UiExtensions::SetComponentActive(portrait.get(), false);
}

std::string ConditionDisplay::ChooseSetName(const OwnedCharacter& character) {
    // Tested first, so kind 5 wins over the kinds of the alternate set: a character with 5 and 11
    // gets kKind5SetName.
    if (HasKind(character, 5))
        return kKind5SetName;
    if (HasKind(character, 11) || HasKind(character, 4) || HasKind(character, 10) || HasKind(character, 204))
        return kAlternateSetName;
    return kDefaultSetName;
}

std::vector<std::int32_t> ConditionDisplay::OrderedConditionKinds(const OwnedCharacter& character) {
    std::vector<std::int32_t> ordered;
    // Walks the table rather than the character's records, so the order comes from the table and
    // two records of one kind do not add a second entry.
    for (std::int32_t kind : ConstantKeyTable::ShownIds())
        if (HasKind(character, kind))
            ordered.push_back(kind);
    return ordered;
}

void ConditionDisplay::ShowPortrait(const OwnedCharacter& character) {
    // The first match wins, and the order is not numeric: with 401 and 402 together the portrait
    // is that of 402.
    if (HasKind(character, 601))
        SetPortraitForCondition601();
    else if (HasKind(character, 402))
        SetPortraitForCondition402(character);
    else if (HasKind(character, 401))
        SetPortraitForCondition401(character);
    else if (HasKind(character, 403))
        SetPortraitForCondition403(character);
    else
        SetPortraitNormal(character);
}

void ConditionDisplay::SetPortraitNormal(const OwnedCharacter& character) {
    SetPortrait(PortraitGroup(character), kDefaultPortraitName);
}

void ConditionDisplay::SetPortraitForCondition601() {
    // Condition 601 has one portrait group for every character.
    SetPortrait(GameRules::TextForId(0, 601), kDefaultPortraitName);
}

void ConditionDisplay::SetPortraitForCondition402(const OwnedCharacter& character) {
    // Here, as for 401 and 403, the group stays the character's own and only the picture's name
    // changes. Condition 601 does the reverse: it replaces the group and keeps the default name.
    SetPortrait(PortraitGroup(character), AssetPathTable::GetFixedName(402));
}

void ConditionDisplay::SetPortraitForCondition401(const OwnedCharacter& character) {
    SetPortrait(PortraitGroup(character), AssetPathTable::GetFixedName(401));
}

void ConditionDisplay::SetPortraitForCondition403(const OwnedCharacter& character) {
    SetPortrait(PortraitGroup(character), AssetPathTable::GetFixedName(403));
}

void ConditionDisplay::SetPortrait(const std::string& group, const std::string& name) {
    const eng::Ref<AssetLoader> loader = AssetLoader::Instance();
    // A missing loader is an error here, unlike a missing row, which the other methods skip.
    if (loader == nullptr)
        throw eng::NullReferenceException("ConditionDisplay: no asset loader");
    UiExtensions::SetSpriteSafe(portrait.get(), loader->GetByName<eng::Sprite>(group, name));
}

std::pair<float, float> ConditionDisplay::GetMarkerOffset(const OwnedCharacter& character,
                                                          const std::string& setName, std::int32_t kind,
                                                          const std::vector<std::int32_t>& orderedIds) {
    // The first record of the kind decides; later ones of the same kind are not looked at.
    const ConditionRecord* conditionRecord = nullptr;
    for (const ConditionRecord* record : Conditions(character))
        if (record != nullptr && record->GetConditionId() == kind) {
            conditionRecord = record;
            break;
        }
    const std::int32_t characterId = character.GetCharacterId();
    const std::int32_t progressId = character.GetProgressId();
    const Table33Record* bodyRow = FindFirstRow<Table33Record>([&](const Table33Record& record) {
        return record.GetInt01() == characterId && record.GetInt02() == progressId && record.GetInt03() == 1;
    });
    // Any set name other than the alternate counts as 1.
    const std::int32_t setIndex = setName == kAlternateSetName ? 2 : 1;

    const std::int32_t dominant = SpriteAnimationRow::PickStatusCode(&orderedIds);
    std::int32_t bodyId = 0;
    // These four codes replace the character's body id with one from the constant table. Otherwise
    // it comes from the character's own row, and stays 0 when there is none.
    if (dominant == 401 || dominant == 402 || dominant == 403 || dominant == 601)
        bodyId = ConstantKeyTable::GetValue(dominant);
    else if (bodyRow != nullptr)
        bodyId = bodyRow->GetInt04();

    // Show asks only for kinds it has found on the character, so this covers other callers of this
    // public method.
    if (conditionRecord == nullptr)
        return {0.0f, 0.0f};
    const std::int32_t markerGroup = conditionRecord->GetInt23();
    // The three values must all match. With body id 7, marker group 3 and the alternate set, the
    // row sought holds 7, 3 and 2, and its Int09 and Int10 become x and y.
    const Table57Record* placement = FindFirstRow<Table57Record>([&](const Table57Record& record) {
        return record.GetInt01() == bodyId && record.GetInt02() == markerGroup &&
               record.GetInt03() == setIndex;
    });
    if (placement == nullptr)
        return {0.0f, 0.0f};
    return {static_cast<float>(placement->GetInt09()), static_cast<float>(placement->GetInt10())};
}

std::int32_t ConditionDisplay::GetPriorityClass(std::int32_t kind) {
    if (kind == 11)
        return 0;
    if (kind == 34)
        return 1;
    return 2;
}

std::int32_t ConditionDisplay::ConditionSortKey(const ConditionRecord& record) {
    // A lower key sorts earlier, so class 0 ends up at the front of the candidates, where Show
    // takes the tint.
    return GetPriorityClass(record.GetConditionId());
}

void ConditionDisplay::ResetRowToDefaultSet() {
    if (row)
        row->PlayDefault();
}

void ConditionDisplay::RestartRow() {
    if (row)
        row->PlaySlowCycle();
}

// Nothing in this class advances the row by itself; its animation moves on from here only when the
// owner calls this.
void ConditionDisplay::TickRow(bool advanceNext) {
    if (row)
        row->Tick(advanceNext);
}

}  // namespace game
