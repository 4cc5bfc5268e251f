/*
 * Answers what the battle menu's windows ask of the input, sound and master data services, and
 * fills the rule set through which they read the game's state. The helpers check that the service
 * or object exists first, so a window can call them while a manager is missing. BattleMenuRules
 * holds one replaceable function per question; Current fetches the engine's set and fills it on
 * first use, and Reset puts the default answers back. Some defaults call other entries of the same
 * set, so replacing one entry can change the answer of another.
 */
#include "game/menu/lists/BattleMenuSupport.h"

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/hooks/BattleGridRule.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/RecordFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

namespace {

// The entry that opens a character's special command list.
constexpr std::int32_t kSpecialListEntry = 501;

// The list holds pointers to the table's own records, not copies, so it can be used only while the
// table keeps them. Without master data or without the table it is empty.
template <class C>
BattleMenuRules::RecordList WholeTable() {
    BattleMenuRules::RecordList records;
    if (!MasterData::HasInstance())
        return records;
    if (const auto* table = MasterData::Instance()->GetAll<C>())
        for (const C& record : *table)
            records.push_back(&record);
    return records;
}

// Gives null both for an unknown id and while no master data is loaded, so callers need a single
// test.
template <class C>
const MasterRecord* OneRecord(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<C>(id) : nullptr;
}

}  // namespace

bool IsPressed(std::int32_t actionId, int mode) {
    return InputManager::HasInstance() &&
           InputManager::Instance()->IsInput(InputAction::FromId(actionId), mode);
}

bool AnyInputPressed() {
    return InputManager::HasInstance() && InputManager::Instance()->IsAnyInput();
}

bool IsHeld(std::int32_t actionId) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromId(actionId));
}

// A view may be a game object itself or a component on one, so both casts are tried in turn. A
// null view fails both casts and ends at the final null.
eng::GameObject* UnitViewObject(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    eng::Object* view = unit->GetView().get();
    if (auto* object = dynamic_cast<eng::GameObject*>(view))
        return object;
    if (auto* component = dynamic_cast<eng::Component*>(view))
        return component->gameObject();
    return nullptr;
}

bool AnyDirectionPressed() {
    return IsPressed(4) || IsPressed(5) || IsPressed(6) || IsPressed(7);
}

void PlayMenuSe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

float FrameDelta() {
    return eng::Time::deltaTime();
}

void ShowScrollMark(eng::Animator* mark, bool shown, std::int32_t key) {
    if (mark == nullptr)
        return;
    if (shown)
        UiViewUtil::PlayKeyedAnimation(mark, key);
    else
        UiViewUtil::Hide(mark);
}

void ShowScrollMarks(const RecyclingListView* list, eng::Animator* up, eng::Animator* down) {
    // A missing list and a missing scroll rect are folded into one null, so both take the path
    // that hides the two marks.
    const eng::ScrollRect* rect = list != nullptr ? list->scrollRect.get() : nullptr;
    if (rect == nullptr || !list->IsContentLargerThanViewport()) {
        ShowScrollMark(up, false, 0);
        ShowScrollMark(down, false, 1);
        return;
    }
    // The small margins keep a mark from staying on when the float position stops just short of an
    // end. At 1.0 the up mark is hidden and the down mark shown; at 0.5 both are shown.
    const float position = rect->verticalNormalizedPosition();
    ShowScrollMark(up, position < 0.9999f, 0);
    ShowScrollMark(down, position > 0.0001f, 1);
}

void ScrollRowIntoView(RecyclingListView* list, eng::GameObject* row, std::int32_t side) {
    if (list == nullptr || row == nullptr)
        return;
    // The list is asked for the row's visibility only when side is 0. An answer other than 1 or 2
    // leaves the list where it is.
    const std::int32_t edge = side == 0 ? list->GetRowVisibility(row) : side;
    if (edge == 1 || edge == 2)
        list->ScrollToRow(row, edge == 2);
}

// An empty commands entry is the sign of a set not filled yet. Clearing that entry makes the next
// call run Reset, which also overwrites entries replaced by a caller.
BattleMenuRules& BattleMenuRules::Current() {
    auto& rules = eng::Engine::Current().Service<BattleMenuRules>();
    if (!rules.commands)
        rules.Reset();
    return rules;
}

// The entries that capture this read the set's ability entry when they are called, so a replaced
// ability lookup also reaches extraEntry and commandUsable. They stay tied to this object: a copy
// of the set would still ask the original.
void BattleMenuRules::Reset() {
    commands = [] { return WholeTable<CommandRecord>(); };
    abilities = [] { return WholeTable<AbilityRecord>(); };
    command = [](std::int32_t id) { return OneRecord<CommandRecord>(id); };
    ability = [](std::int32_t id) { return OneRecord<AbilityRecord>(id); };
    condition = [](std::int32_t id) { return OneRecord<ConditionRecord>(id); };
    commandSets = [] { return RecordList{}; };
    setOwner = [](std::int32_t) -> const MasterRecord* { return nullptr; };
    specialSetKey = [](const OwnedCharacter& character) { return character.GetSaveValue148(); };
    unitReady = [](const BattleUnit& unit) { return unit.IsReady(); };
    linkedLabel = [](const OwnedCharacter&) { return std::string(); };
    firstMemberOnly = [] { return BattleManager::Instance().IsVariant6Flagged(); };
    // Without a hook the MP is shown.
    showsMp = [](const OwnedCharacter& character) {
        const auto* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
        return hook == nullptr || hook->ShowsMember(&character);
    };
    unitNameKey = [](const BattleUnit& unit) {
        const MasterRecord* record = unit.GetUnitRecord();
        return record != nullptr ? record->GetString(0) : std::string();
    };
    // A unit without parameters is not hidden; otherwise one of the three tests is enough.
    hiddenFromGroups = [](const BattleUnit& unit) {
        const BattleUnitStatus* parameters = unit.GetParameters();
        return parameters != nullptr &&
               (ConditionRules::IsDisabled(*parameters) || GameRules::MatchesAnyOther(parameters) ||
                GameRules::MatchesEither(parameters));
    };
    unitOut = [](const BattleUnit* unit) { return BattleUtility::IsUnitOut(unit); };
    ordersAtOnce = [](const OwnedCharacter*) { return false; };
    slotCaptionKey = [](std::int32_t) { return std::string(); };
    slotNoteAllowed = [] { return false; };
    kindId = [](const OwnedCharacter& character) { return character.GetKindId(); };
    extraEntry = [this](std::int32_t id) { return ability ? ability(id) : nullptr; };
    hintRule = [] { return false; };
    itemDescriptionExtra = [](std::int32_t, std::int32_t) { return std::optional<std::string>(); };
    // A missing spawner or formation record becomes id 0, and the grid rule is still asked with
    // it, so the pair comes from the rule in either case.
    gridValues = [] {
        const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
        const MasterRecord* battle = spawner != nullptr ? spawner->GetFormationRecord() : nullptr;
        const std::int32_t id = battle != nullptr ? battle->GetId() : 0;
        const auto& rule = ServiceHub::Instance().GetSideHook<BattleGridRule>();
        return std::pair<std::int32_t, std::int32_t>{rule.GetGridStride(id), rule.GetGridValue2(id)};
    };
    shortcutSlotIds = [] { return std::vector<std::int32_t>{}; };
    extraActionAllowed = [](const OwnedCharacter&) { return true; };
    battleRule = [] { return ConfigManager::GetRuleMode3(); };
    cursorMemoryOn = [] { return ConfigManager::Instance().GetSwitch2(); };
    // Both a missing hook and a hook without a provider keep the command, so the provider is
    // reached only when there is one to ask.
    keepsCommand = [](const OwnedCharacter& character, const MasterRecord* record) {
        const auto* hook = ServiceHub::Instance().Hook<RecordFilterHook>();
        if (hook == nullptr || hook->Provider() == nullptr)
            return true;
        return hook->Provider()->CanUseCommand(character, character.GetCharacterRecord(), record);
    };
    // No record means not usable, while a character without parameters passes, since there is
    // nothing to test the command against. The two lists are ignored by this default; they are
    // there for replacements.
    commandUsable = [this](const OwnedCharacter& character, const MasterRecord* record, const CharacterList&,
                           const ItemList&) {
        if (record == nullptr)
            return false;
        PartyMemberStatus* parameters = character.GetParameters();
        if (parameters == nullptr)
            return true;
        // The test for an empty ability entry matters because calling an empty std::function
        // throws. Column 8 names the linked ability, and a null result is passed on as no linked
        // ability.
        const MasterRecord* linked = ability ? ability(MasterRecord::IntOrZero(record, 8)) : nullptr;
        return BattleUtility::CanExecuteCommand(*parameters, record, linked);
    };
    // Looks at the first record of each pair and stops at the first whose int 1 is 501. Null pairs
    // are skipped.
    listsSpecialEntry = [](const OwnedCharacter& character) {
        for (const auto& pair : character.Pairs())
            if (pair != nullptr && MasterRecord::IntOrZero(pair->GetFirst(), 1) == kSpecialListEntry)
                return true;
        return false;
    };
}

}  // namespace game::lists
