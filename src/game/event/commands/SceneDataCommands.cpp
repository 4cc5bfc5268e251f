// The scene and system-data commands: the system counters raised and written at once, the scene-group
// switches and fixed messages of the story, the fade into main scene state 14, and the value commands that
// work on int register 0.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/PartyMapRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/event/commands/BootMapPreload.h"
#include "game/event/commands/BootMapPreloadSeams.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FieldCommandAccess.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The scene presets of the message commands: one while a message shows, one after it.
constexpr int kMessagePreset = MessageScriptCommands::kOpenCategoryState;
constexpr int kAfterMessagePreset = MessageScriptCommands::kCloseCategoryState;
constexpr int kSceneState14 = 14;
constexpr float kFadeOutSeconds = 2.0f;
constexpr double kCloseDelaySeconds = 2.0;
// The notice's window sits this far to the side.
constexpr float kNoticeOffset = 600.0f;
// 2 ends the running script.
constexpr std::int32_t kEndScript = 2;
constexpr int kValueRegister = 0;
// The map record's (value, key) pairs, and the local the map rule's answer goes to.
constexpr int kMapPairCount = 16;
constexpr int kMapRuleLocal = 0;

void SwitchToPreset(int preset) {
    ObjectGroupRegistry::Instance().SetMask(MainSceneSetController::GetCategoryMask(preset), false);
}

}  // namespace

// Each call writes the file on its own, so a command that raises two counters saves twice, and a
// failure in the second call comes after the first counter has been stored.
void EventCommands::AddSystemCounter(std::int32_t key, std::int32_t amount) {
    SystemDataStore::Instance().SetValueAndSave(key, amount);
}

std::int32_t EventCommands::AddSystemCounter301(ScriptContext&) {
    AddSystemCounter(301, 1);
    return 0;
}

std::int32_t EventCommands::AddSystemCounter303(ScriptContext&) {
    AddSystemCounter(303, 1);
    return 0;
}

std::int32_t EventCommands::AddSystemCounters265And266(ScriptContext&) {
    // Adding nothing still creates the keys and writes the file, once per key.
    AddSystemCounter(265, 0);
    AddSystemCounter(266, 0);
    return 0;
}

std::int32_t EventCommands::AddSystemCounters304And361(ScriptContext&) {
    AddSystemCounter(304, 1);
    AddSystemCounter(361, 1);
    return 0;
}

std::int32_t EventCommands::AddSystemCounters260And334(ScriptContext&) {
    AddSystemCounter(260, 1);
    // The amounts differ: one run raises 260 by one and 334 by two.
    AddSystemCounter(334, 2);
    return 0;
}

// The return value is 0 whether or not the fade is found; the answer is in the story variable.
// That variable is set to 1 on a find and otherwise left as it was, so a 1 from an earlier step
// still reads as a find unless the script has cleared it.
std::int32_t EventCommands::TestMarkerChildPresent(ScriptContext&) {
    // The title sequence puts its end fade on an object of its own under the slot while it waits to close
    // the run: the slot and what is below it are searched.
    eng::Transform* slot = TimedGate::Ensure()->Slot();
    if (slot == nullptr)
        throw eng::NullReferenceException(std::string("TestMarkerChildPresent: the timed gate has no '") +
                                          TimedGate::kSlotName + "' child");
    if (slot->gameObject()->GetComponentInChildren<SequenceEndFade>(true) != nullptr)
        ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, kStoryVariableIndex, 1);
    return 0;
}

// The owner is checked first, so a missing main scene throws before the screen or the UI is
// touched. The state change is requested in the same call that starts the two-second fade, without
// waiting for it, and the result 2 ends the script.
std::int32_t EventCommands::FadeOutToMainState14(ScriptContext&) {
    MainSceneOwner* owner = MainSceneOwner::Current();
    if (owner == nullptr)
        throw ScriptException("FadeOutToMainState14: no main scene runs to change its state");
    UiFader::Instance()->CrossFadeToColor(kFadeOutSeconds);
    owner->ChangeMainSceneState(kSceneState14, nullptr);
    SceneUiFacade::Instance().Clear();
    return kEndScript;
}

// Returns 0 at once and leaves the closing to a timer, so the script runs on during the two
// seconds. The callback captures nothing and asks for the presenter when it fires: it does not
// need the script context to be alive, but it also closes whatever message the window shows by
// then.
std::int32_t EventCommands::CloseMessageAfterDelay(ScriptContext&) {
    EventCommandSeams::Current().AddTimer(kCloseDelaySeconds,
                                          [] { MessageWindowPresenter::Instance().Close(); });
    return 0;
}

std::int32_t EventCommands::ActivateSceneGroup8(ScriptContext&) {
    SwitchToPreset(kMessagePreset);
    return 0;
}

std::int32_t EventCommands::ShowEmptyMessage(ScriptContext&) {
    MessageWindowPresenter::Instance().Show("", 0, 3, true, 0, false, 0, 0.0f);
    return 0;
}

// Takes at least two frames: the first opens the window and switches the scene groups, later ones
// return 1 while the window is open, and the frame that finds it closed switches to the
// after-message preset and returns 0.
std::int32_t EventCommands::ShowNoticeWithGroupSwitch(ScriptContext& context) {
    MessageWindowPresenter& window = MessageWindowPresenter::Instance();
    if (context.IsFirstFrame()) {
        window.Show(Data().NoticeKey, 0, 0, false, 0, false, 0, kNoticeOffset);
        SwitchToPreset(kMessagePreset);
        return 1;
    }
    if (window.IsOpen())
        return 1;
    window.Close();
    SwitchToPreset(kAfterMessagePreset);
    return 0;
}

// The result is the return value, with 0 for an id that is in the table and 1 for one that is not.
// The register is read and not changed.
std::int32_t EventCommands::IsRegisterInIdTableG(ScriptContext& context) {
    const auto& table = Data().IdTableG;
    return std::find(table.begin(), table.end(), context.GetInt(kValueRegister)) != table.end() ? 0 : 1;
}

// Returns the value whose key is the smallest among the pairs in which both numbers are non-zero.
// With the (value, key) pairs (50, 3), (70, 1) and (90, 0), the first sets the best key to 3, the
// second replaces it because 1 is below 3, the third is skipped for its zero key, and the result
// is 70.
std::int32_t EventCommands::GetMapPairedValue(ScriptContext&) {
    const MasterRecord* record = FieldCommandAccess::RequireView("GetMapPairedValue").GetMapRecord();
    if (record == nullptr)
        throw ScriptException("GetMapPairedValue: the field holds no map record");
    std::optional<std::int32_t> bestKey;
    std::int32_t bestValue = 0;
    for (int pair = 0; pair < kMapPairCount; ++pair) {
        // Columns start at 1 and alternate value, key: pair 0 reads columns 1 and 2, pair 15 reads
        // 31 and 32.
        const std::int32_t value = MasterRecord::IntOrZero(record, 2 * pair + 1);
        const std::int32_t key = MasterRecord::IntOrZero(record, 2 * pair + 2);
        // The comparison with >= keeps the earlier pair when two keys are equal. Negative keys are
        // accepted and win over positive ones.
        if (key == 0 || value == 0 || (bestKey.has_value() && key >= *bestKey))
            continue;
        bestKey = key;
        bestValue = value;
    }
    if (!bestKey.has_value())
        throw eng::IndexOutOfRangeException(fmt::format(
            "GetMapPairedValue: map record {} has no pair with a key and a value", record->GetId()));
    return bestValue;
}

std::int32_t EventCommands::TestMapRule(ScriptContext&) {
    const std::optional<std::int32_t> value =
        FieldCommandAccess::RequireView("TestMapRule").GetOptionalMapValue();
    // A map without a value is tested as 0. The rule's answer reaches the script through local 0,
    // as 1 or 0, because the return value is 0 in both cases.
    const bool passed = ServiceHub::Instance().Exposed<PartyMapRule>().TestMapValue(value.value_or(0));
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, kMapRuleLocal, passed ? 1 : 0);
    return 0;
}

// Works through the table in order and throws at the first id that has no object or no field event
// component. Events listed before that id have been reset by then.
std::int32_t EventCommands::ResetListedFieldEvents(ScriptContext&) {
    IEventObjectProvider& objects = FieldCommandAccess::RequireObjects("ResetListedFieldEvents");
    for (const std::int32_t id : Data().IdTableF) {
        eng::GameObject* object = objects.GetObject(id);
        if (object == nullptr)
            throw eng::NullReferenceException(
                fmt::format("ResetListedFieldEvents: field object {} is not on the map", id));
        if (object->GetComponent<FieldEventObject>() == nullptr)
            throw eng::InvalidCastException(
                fmt::format("ResetListedFieldEvents: field object {} is no field event object", id));
        objects.ResetKind5Event(*object);
    }
    return 0;
}

// Register 0 is both input and output: the character number in it is replaced by that character's
// row. Running the command twice in a row would take the row as a character number.
std::int32_t EventCommands::GetRememberedRowToRegister(ScriptContext& context) {
    context.SetInt(kValueRegister, GetRememberedRow(context.GetInt(kValueRegister)));
    return 0;
}

std::int32_t EventCommands::ApplyRowsToFormation(ScriptContext& context) {
    const std::int32_t formationId = context.GetInt(kValueRegister);
    auto& formations = UserDataManager::Instance().FormationsById();
    const auto formation = formations.find(formationId);
    if (formation == formations.end())
        throw eng::KeyNotFoundException(
            fmt::format("ApplyRowsToFormation: there is no formation {}", formationId));
    const auto& remembered = CharacterBitByNumber();
    // Entries that are empty, not owned or without a remembered number keep the placement they
    // have.
    for (const auto& entry : formation->second) {
        if (entry == nullptr || entry->GetCharacterId() == 0)
            continue;
        // Two ids are in play: the entry's id finds the owned character, and that character's own
        // id is the key of the remembered rows. They are not taken to be equal, so keep them apart
        // when changing this loop.
        const OwnedCharacter* character = CharacterLookup::Find(entry->GetCharacterId());
        if (character == nullptr || !remembered.contains(character->GetCharacterId()))
            continue;
        const std::int32_t row = GetRememberedRow(character->GetCharacterId());
        // The row goes into the formation entry and into the party's slot value; writing just one
        // of them would let the two disagree.
        entry->SetPlacement(row);
        PartyFacade::Instance().SetSlotValueOfCharacter(entry->GetCharacterId(), row);
    }
    return 0;
}

// Without an installed preload this does nothing, while WaitBootMapsLoaded throws in the same
// situation.
std::int32_t EventCommands::PreloadBootMaps(ScriptContext&) {
    BootMapPreload* preload = BootMapPreloadSeams::Current().preload.get();
    if (preload == nullptr)
        return 0;
    const auto& ids = Data().BootMapIds;
    preload->Start(std::vector<std::int32_t>(ids.begin(), ids.end()));
    return 0;
}

std::int32_t EventCommands::WaitBootMapsLoaded(ScriptContext&) {
    const BootMapPreload* preload = BootMapPreloadSeams::Current().preload.get();
    if (preload == nullptr)
        throw eng::NullReferenceException("WaitBootMapsLoaded: no boot-map preload is installed");
    if (!preload->IsKept())
        return 0;
    // A load that has ended without its map never brings it: the wait ends with the map's name instead of
    // lasting for ever.
    const bool done = preload->IsDone();
    // The first map that is not loaded decides the result: if the load has ended this throws,
    // otherwise it returns 1 and the later ids are left for another frame.
    for (const std::int32_t id : Data().BootMapIds) {
        // The preload is asked by map name, so an id is first turned into its location's map name;
        // two locations that share a map are both satisfied by one load.
        const std::string& name = MasterData::GetRequired<LocationRecord>(id).GetMapName();
        if (preload->IsLoaded(name))
            continue;
        if (done)
            throw ScriptException(
                fmt::format("WaitBootMapsLoaded: the boot map '{}' (location {}) did not load", name, id));
        return 1;
    }
    return 0;
}

// The strings are the table's keys and the compiler does not tie them to the method names, so a
// renamed method keeps its old command name until the string is changed too.
void EventCommands::RegisterSceneDataCommands(CommandTable& table) {
    Register(table, "AddSystemCounter301", &AddSystemCounter301);
    Register(table, "AddSystemCounter303", &AddSystemCounter303);
    Register(table, "AddSystemCounters265And266", &AddSystemCounters265And266);
    Register(table, "AddSystemCounters304And361", &AddSystemCounters304And361);
    Register(table, "AddSystemCounters260And334", &AddSystemCounters260And334);
    Register(table, "TestMarkerChildPresent", &TestMarkerChildPresent);
    Register(table, "FadeOutToMainState14", &FadeOutToMainState14);
    Register(table, "CloseMessageAfterDelay", &CloseMessageAfterDelay);
    Register(table, "ActivateSceneGroup8", &ActivateSceneGroup8);
    Register(table, "ShowEmptyMessage", &ShowEmptyMessage);
    Register(table, "ShowNoticeWithGroupSwitch", &ShowNoticeWithGroupSwitch);
    Register(table, "IsRegisterInIdTableG", &IsRegisterInIdTableG);
    Register(table, "GetMapPairedValue", &GetMapPairedValue);
    Register(table, "TestMapRule", &TestMapRule);
    Register(table, "ResetListedFieldEvents", &ResetListedFieldEvents);
    Register(table, "GetRememberedRowToRegister", &GetRememberedRowToRegister);
    Register(table, "ApplyRowsToFormation", &ApplyRowsToFormation);
    Register(table, "PreloadBootMaps", &PreloadBootMaps);
    Register(table, "WaitBootMapsLoaded", &WaitBootMapsLoaded);
}

}  // namespace game
