// The battle utility's unit lookups, hands and strike counts, side rules, speeds, popups and the action
// checks and clean-ups.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/master/AssetPathRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// Hand numbers double as equipment slot numbers: EquipmentIn is called with them directly.
constexpr std::int32_t kHandOne = 1;
constexpr std::int32_t kHandTwo = 2;
// These kinds are compared with the hand kind column of an equipment record, not with hand
// numbers, although the values are the same.
constexpr std::int32_t kWeaponKind = 1;
constexpr std::int32_t kOffHandKind = 2;

bool IsPartyParameters(const CharacterParameter* parameters) {
    return dynamic_cast<const PartyMemberStatus*>(parameters) != nullptr;
}

bool IsEnemyStatus(const CharacterParameter* parameters) {
    // Both casts are needed: an object that is a BattleUnitStatus and also a PartyMemberStatus
    // belongs to the party.
    return dynamic_cast<const BattleUnitStatus*>(parameters) != nullptr && !IsPartyParameters(parameters);
}

// Matches by object identity, not by content. Callers rule out null parameters first, since null
// would match a unit that has no parameters.
BattleUnit* FindOwner(const std::vector<BattleUnit*>& units, const CharacterParameter* parameters) {
    for (BattleUnit* unit : units)
        if (unit != nullptr && unit->GetParameters() == parameters)
            return unit;
    return nullptr;
}

// Party units are keyed by character id and the others by slot index. The two sets of numbers may
// overlap, so a key means something only together with its side.
std::int32_t KeyOf(const BattleUnit& unit) {
    if (unit.IsPartyUnit())
        return unit.GetCharacter() == nullptr ? 0 : unit.GetCharacter()->GetId();
    return unit.GetSlotIndex();
}

std::int32_t HandKind(const MasterRecord* record) {
    // An empty hand reads as kind 0, which equals neither the weapon kind nor the off-hand kind.
    return record == nullptr ? 0 : record->GetInt(BattleUtility::kHandKindColumn);
}

// Class kinds 1 and 3 lead with hand one and class kind 2 with hand two; other asks for the
// opposite hand. Any other class kind gives 0, meaning no hand.
std::int32_t HandByClassKind(std::int32_t classKind, bool other) {
    if (classKind == 1 || classKind == 3)
        return other ? kHandTwo : kHandOne;
    if (classKind == 2)
        return other ? kHandOne : kHandTwo;
    return 0;
}

const MasterRecord* EquipmentIn(const OwnedCharacter& character, std::int32_t slot) {
    const auto& equipment = character.Equipment();
    // A missing slot, a slot holding a null item and an item without this detail all read as null,
    // so callers treat them alike as an empty hand.
    if (!equipment.contains(slot))
        return nullptr;
    const std::shared_ptr<OwnedItem>& item = equipment.at(slot);
    return item == nullptr ? nullptr : item->GetKindTwoDetail();
}

std::vector<std::int32_t> ReadTable(const char* const (&keys)[3]) {
    std::vector<std::int32_t> table;
    // The order of the keys becomes the order of the boundaries, which the strike count and window
    // code rely on.
    for (const char* key : keys)
        table.push_back(GameConstants::GetInt(key));
    return table;
}

float SpeedFactorOrOne() {
    const BattleSeams& seams = BattleSeams::Current();
    const float factor = seams.speedFactor ? seams.speedFactor() : 1.0f;
    // Callers divide by this value. Written as a test for above 0, it also turns NaN into 1.
    return factor > 0.0f ? factor : 1.0f;
}

}  // namespace

// --- units, keys and party members ---------------------------------------------------------------------

std::int32_t BattleUtility::GetParameterKey(const CharacterParameter* parameters) {
    if (parameters == nullptr)
        return 0;
    BattleActivity& battle = BattleActivity::Instance();
    // Parameters that are not a party member's are looked up among the enemies. A result of 0 can
    // mean no owner, but also a party unit without a character or a slot index of 0.
    const BattleUnit* owner = IsPartyParameters(parameters) ? FindOwner(battle.PartyUnits(), parameters)
                                                            : FindOwner(battle.EnemyUnits(), parameters);
    return owner == nullptr ? 0 : KeyOf(*owner);
}

BattleUnit* BattleUtility::FindUnitOfParameter(const CharacterParameter* parameters) {
    if (parameters == nullptr)
        return nullptr;
    BattleActivity& battle = BattleActivity::Instance();
    const std::vector<BattleUnit*>& side =
        IsPartyParameters(parameters) ? battle.PartyUnits() : battle.EnemyUnits();
    // Parameters of no unit have no key: they name no unit, not the one whose key happens to be 0.
    if (FindOwner(side, parameters) == nullptr)
        return nullptr;
    const std::int32_t key = GetParameterKey(parameters);
    // The search goes by key, so the first unit on the side with that key is returned.
    for (BattleUnit* unit : side)
        if (unit != nullptr && KeyOf(*unit) == key)
            return unit;
    return nullptr;
}

std::int32_t BattleUtility::GetPartyMemberIndex(const CharacterParameter* parameters) {
    // 1 is the answer for null, for parameters outside the party, and for a unit without a
    // character.
    if (parameters == nullptr || !IsPartyParameters(parameters))
        return 1;
    const BattleUnit* unit = FindOwner(BattleActivity::Instance().PartyUnits(), parameters);
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return 1;
    return unit->GetCharacter()->GetIntA();
}

std::int32_t BattleUtility::GetUnitMemberIndex(const BattleUnit* unit) {
    if (unit == nullptr)
        return 1;
    if (unit->IsPartyUnit())
        return unit->GetCharacter() == nullptr ? 1 : unit->GetCharacter()->GetIntA();
    // Units outside the party get their index from the seam, by slot; without the seam they count
    // as member 1.
    const BattleSeams& seams = BattleSeams::Current();
    return seams.enemyMemberIndex ? seams.enemyMemberIndex(unit->GetSlotIndex()) : 1;
}

std::int32_t BattleUtility::GetPartyMemberValue28(const CharacterParameter* parameters) {
    // Follows the same path as GetPartyMemberIndex, but falls back to 0 and returns the progress
    // id.
    if (parameters == nullptr || !IsPartyParameters(parameters))
        return 0;
    const BattleUnit* unit = FindOwner(BattleActivity::Instance().PartyUnits(), parameters);
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return 0;
    return unit->GetCharacter()->GetProgressId();
}

std::int32_t BattleUtility::GetPositionKey(std::int32_t a, std::int32_t b) {
    constexpr int kGroupColumn = 1;
    constexpr int kIdColumn = 2;
    constexpr int kKeyColumn = 4;
    // Without master data the search is skipped and found stays null, so this case ends in the
    // same exception as a pair with no row.
    const RecordDictionary<AssetPathRecord>* paths =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<AssetPathRecord>() : nullptr;
    const AssetPathRecord* found =
        paths == nullptr ? nullptr : paths->FindFirst([a, b](const AssetPathRecord& row) {
            return row.GetInt(kGroupColumn) == a && row.GetInt(kIdColumn) == b;
        });
    if (found == nullptr)
        throw DataNotFoundException(
            fmt::format("BattleUtility::GetPositionKey: no asset path record for {}, {}", a, b));
    return found->GetInt(kKeyColumn);
}

// --- hands and strikes ---------------------------------------------------------------------------------

const MasterRecord* BattleUtility::GetHandRecord(const BattleUnit* unit, std::int32_t hand) {
    // Units outside the party have no hand records; callers see them as having both hands empty.
    if (unit == nullptr || !unit->IsPartyUnit() || unit->GetCharacter() == nullptr)
        return nullptr;
    return EquipmentIn(*unit->GetCharacter(), hand);
}

// A single filled hand wins whatever other says. With both hands filled or both empty the class
// kind decides, and the result may be 0.
std::int32_t BattleUtility::GetMainHand(const OwnedCharacter& character, bool other) {
    const bool first = EquipmentIn(character, kHandOne) != nullptr;
    const bool second = EquipmentIn(character, kHandTwo) != nullptr;
    if (first && !second)
        return kHandOne;
    if (!first && second)
        return kHandTwo;
    return HandByClassKind(character.GetClassKindStrict(), other);
}

std::int32_t BattleUtility::ChooseStrikeHand(const BattleUnit* unit, bool other) {
    // A null unit or one outside the party strikes with hand one.
    if (unit == nullptr || !unit->IsPartyUnit())
        return kHandOne;
    const MasterRecord* first = GetHandRecord(unit, kHandOne);
    const MasterRecord* second = GetHandRecord(unit, kHandTwo);
    // A weapon paired with an empty or off-hand slot settles the choice at once, so other has no
    // effect here. The next test is the mirror image for hand two.
    if (first != nullptr && HandKind(first) == kWeaponKind &&
        (second == nullptr || HandKind(second) == kOffHandKind))
        return kHandOne;
    if ((first == nullptr || HandKind(first) == kOffHandKind) && second != nullptr &&
        HandKind(second) == kWeaponKind)
        return kHandTwo;
    const BattleSeams& seams = BattleSeams::Current();
    const BattleAction* current = seams.currentAction ? seams.currentAction() : nullptr;
    // Reached when the records name no single weapon hand, for instance with a weapon in each. If
    // flag 1 of the current action is set, GetMainHand decides.
    if (current != nullptr && current->flagsAtoE[1] && unit->GetCharacter() != nullptr) {
        const std::int32_t hand = GetMainHand(*unit->GetCharacter(), other);
        // GetMainHand can return 0 for an unlisted class kind; the choice then goes on to the
        // rules below.
        if (hand == kHandOne || hand == kHandTwo)
            return hand;
    }
    // Covers a lone item that is not of the weapon kind, such as an off-hand piece in slot one
    // with slot two empty, which the tests above let through.
    if (first != nullptr && second == nullptr)
        return kHandOne;
    if (first == nullptr && second != nullptr)
        return kHandTwo;
    // A unit without a character is treated as class kind 1, giving hand one, or hand two when
    // other is set.
    return HandByClassKind(unit->GetCharacter() == nullptr ? 1 : unit->GetCharacter()->GetClassKind(), other);
}

// Chooses the hand slot for the action, then lists that slot and slots 3 to 6 with their items.
// Without an action or a character the result is nullopt, which differs from an empty list for a
// character with none of these slots.
std::optional<BattleUtility::ActionEquipment> BattleUtility::BuildActionEquipment(
    const BattleAction* action, const OwnedCharacter* character) {
    constexpr std::int32_t kSecondHandMode = 12;
    if (action == nullptr || character == nullptr)
        return std::nullopt;
    std::int32_t hand = 2;
    // Mode 12 uses slot 2 outright: it runs no hand test and leaves previousHand as the last other
    // call set it.
    if (action->modeValue != kSecondHandMode) {
        const BattleSeams& seams = BattleSeams::Current();
        const std::int32_t mode = action->modeValue;
        bool keepsClassHand = true;
        // The mode picks which test runs. If the seam of the chosen branch is unset, the class
        // hand is kept; the default test is not tried in its place.
        if (mode == 1 || mode == 2 || mode == 15 || mode == 16) {
            if (seams.handTestWithPrevious)
                keepsClassHand = seams.handTestWithPrevious(*action, previousHand);
        } else if (action->kind == 1 && mode == 0 && action->handTest) {
            if (seams.handTestCommand)
                keepsClassHand = seams.handTestCommand(*action);
        } else if (seams.handTestDefault) {
            keepsClassHand = seams.handTestDefault(*action);
        }
        const std::int32_t classKind = character->GetClassKind();
        // When the test rejects the class hand, class kind 1 switches to slot 2 and every other
        // class kind to slot 1.
        hand = keepsClassHand ? classKind : (classKind == 1 ? 2 : 1);
        previousHand = hand;
    }
    ActionEquipment equipment;
    const auto& slots = character->Equipment();
    const auto add = [&](std::int32_t slot) {
        // Keeps a slot from being listed twice. A kept class kind of 3 makes hand 3, a slot the
        // loop below visits again.
        const bool held = std::any_of(equipment.begin(), equipment.end(),
                                      [slot](const auto& entry) { return entry.first == slot; });
        // Slots the character lacks are left out; a slot that is present is listed even if its
        // item pointer is null.
        if (!held && slots.contains(slot))
            equipment.emplace_back(slot, slots.at(slot));
    };
    add(hand);
    for (std::int32_t slot = 3; slot <= 6; ++slot)
        add(slot);
    return equipment;
}

bool BattleUtility::IsDualWielding(const BattleUnit* unit) {
    const MasterRecord* first = GetHandRecord(unit, kHandOne);
    const MasterRecord* second = GetHandRecord(unit, kHandTwo);
    // Both hands must hold something that is not of the off-hand kind. A null unit or one outside
    // the party has no hand records and so gives false.
    return first != nullptr && second != nullptr && HandKind(first) != kOffHandKind &&
           HandKind(second) != kOffHandKind;
}

std::vector<std::int32_t> BattleUtility::GetBoundaryTable(const BattleUnit* unit) {
    return IsDualWielding(unit) ? ReadTable(kTwoHandStrikeBoundaryKeys) : ReadTable(kStrikeBoundaryKeys);
}

std::int32_t BattleUtility::GetStrikeCountIn(std::int32_t n, const std::vector<std::int32_t>& table) {
    // Returns the 1-based position of the first boundary that is at least n. With boundaries 1, 3,
    // 6, an n of 1 gives 1, 3 gives 2 and 4 gives 3. The boundaries must ascend for this to hold.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] >= n)
            return static_cast<std::int32_t>(i) + 1;
    // Past the last boundary the count is one more than the table size: an n of 7 in the same
    // table gives 4. An empty table gives 1.
    return static_cast<std::int32_t>(table.size()) + 1;
}

std::int32_t BattleUtility::GetStrikeCount(std::int32_t n, const BattleUnit* unit) {
    return GetStrikeCountIn(n, GetBoundaryTable(unit));
}

std::int32_t BattleUtility::ClassifyWindowIn(const std::vector<std::int32_t>& results, std::int32_t index,
                                             const std::vector<std::int32_t>& table) {
    const auto size = static_cast<std::int32_t>(table.size());
    // One window more than there are boundaries is valid: the last one takes what lies beyond the
    // final boundary.
    if (index < 1 || index > size + 1)
        throw eng::ArgumentOutOfRangeException(
            fmt::format("BattleUtility::ClassifyWindow: window {} of a table of {} boundaries", index, size));
    // The start is the previous boundary. With boundaries 1, 3, 6, window 1 is result 0, window 2
    // is results 1 and 2, window 3 is results 3 to 5, and window 4 starts at result 6.
    const std::int32_t skip = index == 1 ? 0 : table[static_cast<std::size_t>(index - 2)];
    std::int32_t length = 1;
    // The length is the gap between two neighbouring boundaries. The last window has no upper
    // boundary, so 99 serves as its limit.
    if (index > 1)
        length = index - 1 < size
                     ? table[static_cast<std::size_t>(index - 1)] - table[static_cast<std::size_t>(index - 2)]
                     : 99;
    std::vector<std::int32_t> window;
    // A negative start is raised to 0, and the loop also ends when the results run out. A window
    // past the end is therefore empty, which ClassifyResults reports as 3.
    for (std::int32_t i = std::max(skip, 0);
         i < static_cast<std::int32_t>(results.size()) && static_cast<std::int32_t>(window.size()) < length;
         ++i)
        window.push_back(results[static_cast<std::size_t>(i)]);
    return ClassifyResults(window);
}

std::int32_t BattleUtility::ClassifyWindow(const std::vector<std::int32_t>& results, std::int32_t index,
                                           const BattleUnit* unit) {
    return ClassifyWindowIn(results, index, GetBoundaryTable(unit));
}

std::int32_t BattleUtility::ClassifyResults(const std::vector<std::int32_t>& results) {
    const auto holds = [&results](std::int32_t value) {
        return std::find(results.begin(), results.end(), value) != results.end();
    };
    // The order of the tests is the ranking: 1 beats 0, and 0 beats 5. The list 5, 0, 3 gives 0,
    // and adding a 1 anywhere makes it 1.
    if (holds(1))
        return 1;
    if (holds(0))
        return 0;
    if (holds(5))
        return 5;
    // 3 needs every entry to be 3, so 3, 3 gives 3 while 3, 2 gives 2. An empty list also gives 3,
    // because all_of is true on an empty range.
    if (std::all_of(results.begin(), results.end(), [](std::int32_t value) { return value == 3; }))
        return 3;
    return 2;
}

// --- side rules ----------------------------------------------------------------------------------------

bool BattleUtility::PairRuleForParameters(const CharacterParameter* a, const CharacterParameter* b) {
    constexpr std::int32_t kVariantSix = 6;
    if (a == nullptr || b == nullptr)
        return false;
    // In variant 6 any pair counts during an active battle, except two enemies, so party on party
    // is allowed. In the other variants a must be of the party and b an enemy. In both cases b's
    // reversal decides, so swapping the arguments can change the answer.
    if (ConfigManager::GetVariantId() == kVariantSix) {
        if (!BattleActivity::Instance().IsActive())
            return false;
        if (IsEnemyStatus(a) && IsEnemyStatus(b))
            return false;
        return b->IsHealingReversed();
    }
    return IsPartyParameters(a) && IsEnemyStatus(b) && b->IsHealingReversed();
}

bool BattleUtility::PairRuleForUnits(const BattleUnit* a, const BattleUnit* b) {
    if (a == nullptr || b == nullptr)
        return false;
    return PairRuleForParameters(a->GetParameters(), b->GetParameters());
}

std::int32_t BattleUtility::HalveForRule(const MasterRecord* command, std::int32_t amount) {
    constexpr std::int32_t kSplitMode = 2;
    if (command == nullptr)
        return amount;
    const BattleSeams& seams = BattleSeams::Current();
    const std::int32_t count = seams.formulaTargetCount ? seams.formulaTargetCount() : 0;
    // The full amount stays unless there are at least two targets and the battle mode is 2. An
    // unset target count seam reads as 0 and so also leaves the amount whole.
    if (count <= 1 || !seams.battleMode || seams.battleMode() != kSplitMode)
        return amount;
    const std::int32_t key = command->GetInt(1);
    for (std::int32_t halved : kHalvedCommandKeys) {
        // Integer division drops the fraction towards zero: 7 becomes 3.
        if (key == halved)
            return amount / 2;
    }
    return amount;
}

// --- speeds ----------------------------------------------------------------------------------------------

float BattleUtility::GetBattleSpeedFactor(std::int32_t setting) {
    switch (setting) {
        case 0:
            return 0.5f;
        case 1:
            return 0.75f;
        case 3:
            return 1.5f;
        case 4:
            return 2.0f;
        // Setting 2 and any unknown setting run at normal speed.
        default:
            return 1.0f;
    }
}

float BattleUtility::GetScaledDeltaTime() {
    const BattleSeams& seams = BattleSeams::Current();
    // Takes the factor as it is, without the floor in SpeedFactorOrOne: nothing is divided by it
    // here, and a factor of 0 yields a step of 0.
    return eng::Time::deltaTime() * (seams.speedFactor ? seams.speedFactor() : 1.0f);
}

float BattleUtility::GetSpeedByConditions(const ConditionList& conditions) {
    // Condition 15 is tested first, so a unit that holds both 15 and 16 gets the slow rate.
    if (HasCondition(conditions, 15))
        return kSlowRate;
    if (HasCondition(conditions, 16))
        return kFastRate;
    return kNormalRate;
}

float BattleUtility::GetGaugeSpeed(const BattleUnit& unit, std::int32_t type) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("BattleUtility::GetGaugeSpeed: the unit has no parameter object");
    const float rate = GetSpeedByConditions(parameters->Conditions());
    // The battle start always sets a factor; one of 0 or below would make the rate infinite, so it reads 1.
    const float factor = SpeedFactorOrOne();
    // Types 1 to 3 are divided by the speed factor: at factor 2, type 2 gives 3 and type 3 gives
    // 1. Types 2 and 3 ignore the unit's conditions.
    switch (type) {
        case 1:
            return rate / factor;
        case 2:
            return 6.0f / factor;
        case 3:
            return 2.0f / factor;
        default:
            // Scales the parameter plus its base by the condition rate relative to normal. At the
            // normal rate the ratio cancels out, leaving the plain sum. The speed factor is not
            // applied here.
            return (static_cast<float>(GetParameter(*parameters, 5)) + kSpeedBase) * rate / kNormalRate;
    }
}

float BattleUtility::GetConditionTimeRate(const BattleUnit& unit, const ConditionRecord& record) {
    constexpr std::int32_t kTimedMode = 4;
    const float base = GetScaledDeltaTime();
    const BattleSeams& seams = BattleSeams::Current();
    // Outside battle mode 4, or without the mode seam, every condition runs on the plain scaled
    // frame time.
    if (!seams.battleMode || seams.battleMode() != kTimedMode)
        return base;
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException(
            "BattleUtility::GetConditionTimeRate: the unit has no parameter object");
    const std::int32_t key = record.GetConditionId();
    if (key == 7 || key == 8) {
        const float rate = GetSpeedByConditions(parameters->Conditions());
        const std::int32_t value = GetParameter(*parameters, 9);
        // The larger the parameter, the slower the time runs, down to 0 at 75. A value of 15 gives
        // 60 * 4 * 0.0625 / 6 = 2.5 times the condition rate.
        const float m = static_cast<float>((75 - value) * 4) * rate * 0.0625f / 6.0f;
        const float factor = seams.speedFactor ? seams.speedFactor() : 1.0f;
        return factor * eng::Time::deltaTime() * m;
    }
    if (key == 17) {
        float sum = 0.0f;
        // Each held 15 or 16 adds its step, so repeated conditions add up here, unlike in
        // GetSpeedByConditions, which picks one rate.
        for (const ConditionRecord* held : parameters->Conditions()) {
            if (held == nullptr)
                continue;
            if (held->GetConditionId() == 16)
                sum += kFastStep;
            else if (held->GetConditionId() == 15)
                sum += kSlowStep;
        }
        // With neither condition held, or with steps that cancel to 0, the multiplier is 1, so the
        // time keeps running.
        if (sum == 0.0f)
            sum = 1.0f;
        return base * sum;
    }
    return base;
}

// --- popups and sound ----------------------------------------------------------------------------------

BattleUtility::NumberPopup BattleUtility::ShowHpPopup(const BattleUnit* unit, std::int32_t value,
                                                      bool healing, bool alternate) {
    constexpr std::int32_t kShownFloor = -9999;
    NumberPopup popup;
    popup.unit = unit;
    // The floor applies to healing values, which are negative here: -12000 is shown as -9999.
    // Other values are shown unchanged.
    popup.shownValue = healing && value < kShownFloor ? kShownFloor : value;
    popup.healing = healing;
    popup.alternate = alternate;
    // A null unit, or a view that is not a GameObject, hands the seam a null object.
    if (const auto& show = BattleSeams::Current().showNumberPopup)
        popup.shown =
            show(popup, unit != nullptr ? dynamic_cast<eng::GameObject*>(unit->GetView().get()) : nullptr);
    // Healing makes no sound here. Otherwise the alternate sound takes precedence over the zero
    // sound, and an ordinary non-zero value is silent.
    if (!healing) {
        if (alternate)
            PlaySe(GameConstants::GetInt(kAlternatePopupSeKey), 0.0f);
        else if (value == 0)
            PlaySe(GameConstants::GetInt(kZeroPopupSeKey), 0.0f);
    }
    return popup;
}

BattleUtility::NumberPopup BattleUtility::ShowObjectNumber(const eng::GameObject* object,
                                                           const eng::Transform* parent, std::int32_t value,
                                                           bool healing, bool alternate) {
    NumberPopup popup;
    popup.object = object;
    popup.parent = parent;
    popup.shownValue = value;
    popup.healing = healing;
    popup.alternate = alternate;
    if (const auto& show = BattleSeams::Current().showNumberPopup)
        popup.shown = show(popup, const_cast<eng::GameObject*>(object));
    // Unlike ShowHpPopup, this does not look at healing, so a healing value of 0 also plays the
    // zero sound.
    std::int32_t sound = 0;
    if (alternate)
        sound = GameConstants::GetInt(kAlternatePopupSeKey);
    else if (value == 0)
        sound = GameConstants::GetInt(kZeroPopupSeKey);
    // The pan is worked out once a sound is certain. GetPan throws without a camera seam, so a
    // silent number does not depend on one.
    if (sound != 0)
        PlaySe(sound, object == nullptr ? 0.0f : GetPan(object->transform()->position()));
    return popup;
}

void BattleUtility::PlaySe(std::int32_t id, float pan) {
    // Id 0 stands for no sound, which lets a constant of 0 turn a sound off.
    if (id == 0)
        return;
    SoundManager::Instance()->PlaySe(id, 0.0f, 0.0f, pan);
}

// --- action checks and clean-ups -----------------------------------------------------------------------

bool BattleUtility::CanRunAction(const BattleAction& action, bool askVariant) {
    constexpr std::int32_t kVariantFreeItem = 19;
    // An action without an actor passes before its command or items are looked at.
    if (action.actor == nullptr)
        return true;
    // One used item with id 19 is enough to switch off the variant question for the command check
    // below.
    if (action.usedItems != nullptr && std::any_of(action.usedItems->begin(), action.usedItems->end(),
                                                   [](const std::shared_ptr<OwnedItem>& item) {
                                                       return item != nullptr &&
                                                              item->GetId() == kVariantFreeItem;
                                                   }))
        askVariant = false;
    if (action.commandSource == 1)
        return CanRunCommandAction(action, askVariant);
    if (action.commandSource == 2)
        return CanRunItemAction(action);
    return false;
}

bool BattleUtility::CanRunCommandAction(const BattleAction& action, bool askVariant) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kReplayed = 3;
    // Nothing to run counts as runnable, so the actor's parameters are not needed in this case.
    if (action.commands == nullptr || action.commands->empty())
        return true;
    const MasterRecord* command = action.GetFirstCommand();
    const BattleSeams& seams = BattleSeams::Current();
    const BattleAction* current = seams.currentAction ? seams.currentAction() : nullptr;
    CharacterParameter& parameters = action.GetActorParameter();
    // A forced action gets past a failed execution check, but not past the idle unit check that
    // follows.
    if (!CanExecuteCommand(parameters, command, action.sourceRecord, current) && !action.forced)
        return false;
    const std::int32_t kind = command == nullptr ? 0 : command->GetInt(kKindColumn);
    // These two kinds need at least two units on the actor's side that are idle and able to act.
    // The actor counts as one of them if it meets both conditions.
    if (kind == 615 || kind == 619) {
        BattleActivity& battle = BattleActivity::Instance();
        const std::vector<BattleUnit*>& side =
            IsPartyParameters(&parameters) ? battle.PartyUnits() : battle.EnemyUnits();
        const auto idle = std::count_if(side.begin(), side.end(), [](const BattleUnit* unit) {
            return unit != nullptr && unit->IsIdle() && !IsUnitUnableToAct(unit);
        });
        if (idle < 2)
            return false;
    }
    const auto& flags = action.flagsAtoE;
    // Any of these marks accepts the action here, skipping the item stock and variant checks. It
    // must stay below the idle count, which applies to marked actions too.
    if (flags[0] || flags[1] || action.forced || flags[3] || action.modeValue == kReplayed)
        return true;
    if (kind == 20 || kind == 609) {
        const OwnedItem* item = action.GetFirstItem();
        if (item == nullptr)
            return false;
        // The copy the order reserved was taken off the count when the command was chosen: it is still
        // the actor's to use.
        if (item->GetCount() + (action.itemReserved ? 1 : 0) < 1)
            return flags[4];
    }
    if (!askVariant)
        return true;
    // With no allowsCommand seam set, the command is allowed.
    return !seams.allowsCommand || seams.allowsCommand(action.actor, command);
}

bool BattleUtility::CanRunItemAction(const BattleAction& action) {
    constexpr std::int32_t kMasterKindOne = 1;
    const OwnedItem* item = action.GetFirstItem();
    // The item must exist even when flag 0 is set; the flag waives the stock count, not the item.
    if (item == nullptr)
        return false;
    // Items of master kind 1 pass whatever their count. The others need one in stock or flag 4.
    if (action.flagsAtoE[0] || item->GetKind() == kMasterKindOne)
        return true;
    return item->GetCount() > 0 || action.flagsAtoE[4];
}

void BattleUtility::CancelUnitActions(BattleUnit& unit, std::int32_t mode) {
    // A unit that is neither acting nor waiting has nothing to cancel, so the seam is not called
    // for it.
    if (!IsUnitActingOrWaiting(unit))
        return;
    const BattleSeams& seams = BattleSeams::Current();
    if (seams.cancelUnitActions)
        seams.cancelUnitActions(unit, mode);
}

void BattleUtility::RetargetActionsIfBusy(BattleUnit& unit) {
    // Uses the same busy test as CancelUnitActions, but asks the seam for new targets and leaves
    // the actions in place.
    if (!IsUnitActingOrWaiting(unit))
        return;
    const BattleSeams& seams = BattleSeams::Current();
    if (seams.retargetUnitActions)
        seams.retargetUnitActions(unit);
}

std::int32_t BattleUtility::AverageColumn12(const std::vector<const MasterRecord*>& records) {
    constexpr int kColumn = 12;
    if (records.empty())
        return 0;
    // The 64-bit sum keeps many large values from overflowing before the division.
    std::int64_t sum = 0;
    for (const MasterRecord* record : records)
        if (record != nullptr)
            sum += record->GetInt(kColumn);
    // Null records add nothing but still count in the divisor: 10, 20 and a null give 30 / 3 = 10.
    // The size is cast to a signed type so that a negative sum divides correctly, and the fraction
    // is dropped.
    return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(records.size()));
}

}  // namespace game
