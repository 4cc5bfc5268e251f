// The whole road's stage list (a script with the line `stages lantern-road`), its first stretch played on a
// touch device (`stages lantern-road-touch`) and the detectors of their own stages; the stages they share
// with the playthrough keep their rows and detectors.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/app/SaveFolderSnapshot.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/data/master/UserSettings.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/ItemPickupTrigger.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/title/TitleCommandTable.h"
#include "game/menu/title/TitleMenu.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusSaveBlock.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/save/OptionsData.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/StatusLine.h"

namespace game {

namespace {

// The weapon slot (the first hand), which the equipment stage waits to see change.
constexpr std::int32_t kWeaponSlot = 1;

// The slot's caption ("Right Hand"), or "slot N" where the messages name none.
std::string SlotName(std::int32_t slot) {
    // A caption counts as missing in three cases: the slot has no key, the lookup gives empty
    // text, or the lookup hands the key itself back. Each of them falls to the number, so slot 1
    // without a caption reads "slot 1" and a raw message key does not reach the report.
    const std::string key = EquipRules::GetSlotTypeNameKey(slot);
    std::string text = key.empty() ? std::string() : FixedText::OfKey(key);
    return text.empty() || text == key ? fmt::format("slot {}", slot) : text;
}

// The road's signpost's event, and the column of the road's gate (at (20, 5)).
constexpr const char* kSignpostEvent = "signpost_road";
// GatePassed asks for a column greater than this one, so the party standing in the gate at column
// 20 has not passed it yet; column 21 is the first that counts. The "gate" row's text names the
// same number.
constexpr std::int32_t kGateColumn = 20;

// The poison's condition record.
constexpr std::int32_t kPoison = 407;

// The party's battle units with their names, in the roster's order.
std::vector<std::pair<std::string, const BattleUnit*>> PartyUnits() {
    // Units without a character or parameters are left out here, which is why the callers read the
    // name and pass each unit on to Poisoned or Blinded without checking again. The units are
    // borrowed from the battle manager, so the list is meant for use within one call of a
    // detector. It is empty when the manager holds no party units.
    std::vector<std::pair<std::string, const BattleUnit*>> units;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr && unit->GetParameters() != nullptr)
            units.emplace_back(unit->GetCharacter()->GetName(), unit);
    return units;
}

// The unit must have parameters; PartyUnits hands out no other kind.
bool Poisoned(const BattleUnit& unit) {
    return BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kPoison);
}

// The Lantern Shrine's first floor, the tile the road's east exit (and the shrine's entrance) puts the party
// on, its save point's slot and its treasure room's chest (its map flag and what it gives).
constexpr const char* kShrineMapName = "lantern_shrine_1f";
// The field's line as it enters a map: "Field: entered map 3 (lantern_shrine_1f) at ...".
constexpr const char* kMapEntered = "Field: entered map";
// ShrineEntered and ShrineAgain compare both coordinates for equality, so a tile beside this one
// does not end their stages. If the arrival tile moves, the "(8, 4)" in the "shrine" and
// "shrine-again" rows has to move with these two numbers.
constexpr std::int32_t kShrineEntryX = 8;
constexpr std::int32_t kShrineEntryY = 4;
constexpr const char* kSavePointEvent = "shrine_save_point";
// SavePointWritten builds the name "slot 2" from this number and uses that name both to find the
// changed file and to read it back. The "save-point" row spells the slot out in its own text.
constexpr std::int32_t kSavePointSlot = 2;
// This is a map flag, read through MapFlagUtil with the pickup trigger's flag kind. It is a
// different store from the FlagA0 script flags that the Warden and the lantern set, so the number
// is not to be looked up there.
constexpr std::int32_t kShrineChestFlag = 40;
constexpr std::int32_t kSmellingSalts = 4;
// The clearing's Lantern Shades, and the blind their Dim Glare gives.
constexpr std::int32_t kShadesFormation = 5;
// The number serves twice in MemberBlinded: as the condition looked for on the unit, and as the
// marker id its view must carry.
constexpr std::int32_t kBlind = 681;

// Reads the conditions of the unit in the battle, and needs its parameters to be there.
// SavedHolders asks the same of the party's characters, which can still be done once the battle
// has no units left.
bool Blinded(const BattleUnit& unit) {
    return BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kBlind);
}

// The battle menu's status row bound to the unit (on the command window host's status panel), or null.
const lists::PartyStatusRow* StatusRowOf(const BattleUnit* unit) {
    // Each link from the host to the panel may be missing, and any gap ends in null rather than a
    // failure, so a detector can ask at any moment of the battle. The row is matched by the unit's
    // address, not by its name. The panel owns the row, so a caller reads it at once and does not
    // keep it.
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    // The cast yields null when the host's controller is something other than the battle menu's
    // root, and the checks below then carry that null through to the end.
    auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    lists::BattleCommandMenu* menu = root != nullptr ? root->commandMenu() : nullptr;
    const lists::PartyStatusPanel* panel = menu != nullptr ? menu->statusPanel.get() : nullptr;
    if (panel != nullptr)
        for (const auto& row : panel->rows())
            if (row && row->Data() == unit)
                return row.get();
    return nullptr;
}

// What the row's condition line names while it shows a condition (its state 2), or empty.
std::string StatusLineText(const lists::PartyStatusRow* row) {
    // A null row is accepted, so MemberBlinded can pass StatusRowOf's result straight in. Empty
    // text covers no row, no line, a line in another state and a line without a label; the caller
    // treats them alike and tries again later.
    constexpr std::int32_t kShowsCondition = 2;
    const StatusLine* line = row != nullptr ? row->conditionLine.get() : nullptr;
    if (line == nullptr || line->CurrentState() != kShowsCondition || line->label.text.get() == nullptr)
        return {};
    return line->label.text->text();
}

// The Hollow Warden: his formation, his object in the chamber, the flag his defeat sets, the HP at which his
// script turns to its second phase and the key of the line it speaks then.
constexpr std::int32_t kWardenFormation = 6;
constexpr std::int32_t kWardenObject = 94;
constexpr std::int32_t kWardenFlag = 20;
// The bound is inclusive: in WardenAtHalf 75 HP passes and 76 stops the play. It is a fixed number
// and not worked out from his maximum, so a change to his HP or to the turning point in his script
// has to be followed here.
constexpr std::int32_t kWardenHalfHp = 75;
constexpr const char* kWardenLineKey = "battle.warden.half";
// The lantern's cut-scene and the flag its lighting sets; the elder's ending's lines.
constexpr std::int32_t kLanternCutscene = 100;
constexpr std::int32_t kLanternFlag = 21;
// EndingShown goes through this list and wants a shown text for every key, so a key added here is
// one more line the stage waits for.
constexpr const char* kEndingKeys[] = {"story.ending.elder", "story.ending.dawn"};
// This text and the two after it are handed to Seen as they stand. They have to follow the wording
// of the game's own lines, or EndingShown and TitleAfterEnding keep returning nothing until their
// stage's limit runs out.
constexpr const char* kCreditsEnd = "Scroll panel: the roll has reached its end";
constexpr const char* kTitlePromptLine = "Title menu: press any key";
constexpr const char* kReturningToTitle = "Main scene: returning to the title";

// Any value other than 0 counts as set, since the script variable holds a number and not a yes or
// no.
bool FlagA0(std::int32_t flag) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, flag) != 0;
}

// The flag is read at the moment of the call, and the text can say "clear". HomeReached and
// TitleAfterEnding put it in their reports without testing it, so there it is a fact to read and
// not a condition.
std::string FlagText(std::int32_t flag) {
    return fmt::format("script flag FlagA0 {} {}", flag, FlagA0(flag) ? "set" : "clear");
}

// The battle's foe in the Warden's formation (the first foe still in the battle), or null outside it.
const BattleUnit* WardenUnit() {
    // No party units is how the detectors here tell that no battle runs. It is asked before the
    // formation, so that a formation number alone does not pass for a battle under way.
    if (BattleManager::Instance().GetPartyUnits().empty() ||
        BattleManager::Instance().GetFormationId() != kWardenFormation)
        return nullptr;
    // Foes taken out of the battle are passed over, and the one returned has parameters, which
    // DescribeWarden and WardenAtHalf then read without a check of their own.
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && !unit->IsRemoved() && unit->GetParameters() != nullptr)
            return unit;
    return nullptr;
}

// The phase the script of the foe's slot (its slot number, 1 to 9) stands in: 0 while no script of this
// battle runs there (the context keeps the phase an earlier battle's script left), or without the event
// manager.
std::int32_t ScriptPhase(const BattleUnit& unit) {
    // The slot is checked against 1 to kSlotCount before the context is fetched, so a unit outside
    // that range gives 0 instead of a lookup with a wrong number. 0 matches neither phase 1 nor
    // phase 2, which WardenFought and WardenAtHalf wait for.
    const std::int32_t slot = unit.GetSlotIndex();
    if (!EventManager::HasInstance() || slot < 1 || slot > EventManager::kSlotCount)
        return 0;
    // For example, a context still holding phase 2 from an earlier battle gives 0 while it is idle
    // or ended; once a script runs in the slot, the phase is passed on as it stands.
    const SlotScriptContext& context = EventManager::Instance()->GetSlotContext(slot);
    return context.IsIdle() || context.IsEnded() ? 0 : context.Phase;
}

// "The Hollow Warden (slot 1) at 150/150 HP, his script in phase 1".
std::string DescribeWarden(const BattleUnit& unit) {
    // The unit must have parameters, as those from WardenUnit do. The display name is a message
    // key; where the messages hold no text for it, the key itself is printed.
    const BattleUnitStatus& status = *unit.GetParameters();
    const std::string key = UnitDisplay::GetDisplayName(&unit);
    const std::string name = FixedText::OfKey(key);
    return fmt::format("{} (slot {}) at {}/{} HP, his script in phase {}", name.empty() ? key : name,
                       unit.GetSlotIndex(), status.GetCurrentHp(), status.GetMaxHp(), ScriptPhase(unit));
}

// Whether the current map's object of that id is shown; nothing when the map holds no such object.
std::optional<bool> MapObjectShown(std::int32_t objectId) {
    // The answer has three values on purpose. "Not there" and "hidden" are kept apart so that
    // WardenWon does not take a field that is missing, or a map without the object, for the Warden
    // having gone.
    const FieldMapController* camera = FieldCapture::Instance().GetMapController();
    if (camera == nullptr)
        return std::nullopt;
    for (const eng::Ref<eng::Component>& object : camera->GetMapObjects()) {
        if (!object)
            continue;
        // The list holds components of a general kind, so each object is asked for its map object
        // part, and those without one or without a record are skipped. The first object with the
        // id decides.
        const MapObjectComponent* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        if (mapObject != nullptr && mapObject->record != nullptr && mapObject->record->objectId == objectId)
            return object->gameObject()->activeSelf();
    }
    return std::nullopt;
}

}  // namespace

// The list is built on the first call and handed out by reference; the shorter plays copy rows
// from it by name. Renaming a row therefore also changes where RoadStagesThrough cuts and what
// RoadStagesWithoutErrands drops. A detector returns text once its stage is reached and nothing
// while it waits, and calls Stop where waiting longer cannot help. EncounterWon stands in five
// rows, which works only if the victory count it compares with is taken afresh for each stage.
const std::vector<Playthrough::RoadStage>& Playthrough::RoadStages() {
    // In the order they are played; a later stage is one more row and its detector. The limits leave room
    // for the stage's own work and the input that leads to it, several times over.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"inn", "the inn", "the inn's keeper's event to end with its price paid", 2400},
         &Playthrough::InnRested},
        {{"shop", "the shop", "the shop's keeper's event to end", 3600}, &Playthrough::ShopVisited},
        {{"equipment", "the equipment", "a member's weapon slot to take another weapon", 3600},
         &Playthrough::EquipmentChanged},
        {{"options", "the options", "the message speed or a key binding to change and the menu to close",
          3600},
         &Playthrough::OptionsChanged},
        {PlaythroughStage::Named("elder"), &Playthrough::JourneyFlagSet},
        {PlaythroughStage::Named("mistwood"), &Playthrough::RoadEntered},
        {{"poisoned", "poisoned", "a member of the party to be poisoned in battle", 3600},
         &Playthrough::MemberPoisoned},
        {{"cured", "cured", "the poison to leave the member while the battle runs", 3600},
         &Playthrough::PoisonCured},
        {{"result", "the result", "the battle won and its result window closed on the field", 5400},
         &Playthrough::ResultClosed},
        {{"signpost", "the signpost", "the road's signpost's event to end", 1800},
         &Playthrough::SignpostRead},
        {{"gate", "the gate", "the party to pass the road's gate east of column 20", 1800},
         &Playthrough::GatePassed},
        {{"gate-battle", "the battle past the gate",
          "the road's encounter past the gate won and its result window closed on the field", 5400},
         &Playthrough::EncounterWon},
        {{"shrine", "the shrine", "the party to warp into the Lantern Shrine's first floor at (8, 4)", 1800},
         &Playthrough::ShrineEntered},
        {{"save-point", "the save point", "the shrine's save point to write slot 2", 2400},
         &Playthrough::SavePointWritten},
        {{"chest", "the chest", "the treasure room's chest to give its Smelling Salts", 1800},
         &Playthrough::ShrineChestOpened},
        {{"road-again", "the road again", "the party back on Mistwood Road through the shrine's stairs",
          1800},
         &Playthrough::RoadReentered},
        {{"road-battle", "the battle below the entrance",
          "the road's encounter below its entrance won and its result window closed on the field", 5400},
         &Playthrough::EncounterWon},
        {{"shades", "the Shades", "the clearing's encounter to meet the Lantern Shades (formation 5)", 1800},
         &Playthrough::ShadesMet},
        {{"blinded", "blinded",
          "a member blinded, with the blind's mark on its view and its status row naming it", 3600},
         &Playthrough::MemberBlinded},
        {{"sight-back", "sight back",
          "the blindness gone, the battle won and its result window closed on the field", 7200},
         &Playthrough::SightBack},
        {{"way-back", "the battle on the way back",
          "the road's encounter on the way back from the clearing won and its result window closed on the "
          "field",
          5400},
         &Playthrough::EncounterWon},
        {{"gate-again", "the battle at the gate again",
          "the road's encounter at its gate on the way back won and its result window closed on the field",
          5400},
         &Playthrough::EncounterWon},
        {{"exit-battle", "the battle at the east exit",
          "the road's encounter beside its east exit won and its result window closed on the field", 5400},
         &Playthrough::EncounterWon},
        {{"shrine-again", "the shrine again", "the party in the Lantern Shrine's first floor at (8, 4) again",
          3600},
         &Playthrough::ShrineAgain},
        // The guardian's battle: its limits leave room for a party weaker or stronger than today's.
        {{"warden", "the Warden", "the Hollow Warden's battle (formation 6) in its first phase", 3600},
         &Playthrough::WardenFought},
        {{"warden-half", "the Warden at half HP",
          "the Warden's line at half HP shown and his script in its second phase", 7200},
         &Playthrough::WardenAtHalf},
        {{"warden-won", "the Warden won",
          "the Warden's battle won, the flag of his defeat set and his object gone from the chamber", 7200},
         &Playthrough::WardenWon},
        {{"lantern", "the lantern", "the altar's lantern's cut-scene played and the lantern lit", 3600},
         &Playthrough::LanternLit},
        {{"home", "home", "the party back in Emberford after the lantern was lit", 3600},
         &Playthrough::HomeReached},
        {{"ending", "the ending", "the elder's ending and the credits' roll to its end", 3600},
         &Playthrough::EndingShown},
        {{"title-back", "the title after the ending", "the title's prompt after the ending's fade", 1800},
         &Playthrough::TitleAfterEnding},
    };
    return stages;
}

// Copies the rows from the start up to and including the named one: "opening" gives four rows,
// boot to opening. A name that no row has gives the whole road, because nothing then ends the
// loop.
std::vector<Playthrough::RoadStage> Playthrough::RoadStagesThrough(std::string_view last) {
    std::vector<RoadStage> made;
    for (const RoadStage& row : RoadStages()) {
        // The row is added before its name is compared, which is what makes the last row part of
        // the result.
        made.push_back(row);
        if (row.stage.name == last)
            break;
    }
    return made;
}

// With "mistwood" the cut leaves ten rows, and dropping the inn, the shop, the equipment and the
// options leaves six: boot, title, new-game, opening, elder and mistwood. The cut comes before the
// filter, so a name that is itself an errand still ends the list in the right place, though its
// own row is dropped.
std::vector<Playthrough::RoadStage> Playthrough::RoadStagesWithoutErrands(std::string_view last) {
    std::vector<RoadStage> made;
    // The loop runs over a vector returned by value; the language keeps that temporary alive until
    // the loop ends, and each row is copied into the result.
    for (const RoadStage& row : RoadStagesThrough(last))
        if (row.stage.name != "inn" && row.stage.name != "shop" && row.stage.name != "equipment" &&
            row.stage.name != "options")
            made.push_back(row);
    return made;
}

// The rows are added in the order of the names, not in the order they have in the source list. A
// name given twice adds its row twice, and a name no row has adds nothing. The two lists must be
// different vectors, since adding to the one being walked could move its rows during the loop.
void Playthrough::AppendRowsNamed(std::vector<RoadStage>& made, const std::vector<RoadStage>& from,
                                  std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        for (const RoadStage& row : from)
            if (row.stage.name == name)
                made.push_back(row);
}

// Five rows: the four up to the opening, then the road. Neither the errands nor the elder's stage
// is among them, so this play does not wait for the journey flag.
std::vector<Playthrough::RoadStage> Playthrough::MistwoodWalkStages() {
    std::vector<RoadStage> made = RoadStagesThrough("opening");
    made.push_back({PlaythroughStage::Named("mistwood"), &Playthrough::RoadEntered});
    return made;
}

// Eight rows: the six of the road without errands, one battle and the shrine. In place of the
// road's poison, cure and gate stages there is the playthrough's plain battle. The list is
// returned by value so that a side play can add its own rows to it, as RingWalkStages does with
// five.
std::vector<Playthrough::RoadStage> Playthrough::ShrineWalkStages() {
    std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
    made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
    // This row is written out again and not copied from RoadStages, because the battle comes
    // before it in place of the stages between. A change to its text, limit or detector there has
    // to be made here too.
    made.push_back(
        {{"shrine", "the shrine", "the party to warp into the Lantern Shrine's first floor at (8, 4)", 1800},
         &Playthrough::ShrineEntered});
    return made;
}

const std::vector<Playthrough::RoadStage>& Playthrough::TouchRoadStages() {
    // The road's stages as far as Mistwood Road, then the playthrough's battle won: the inn, the shop, the
    // equipment, the options and one battle, played on a touch device.
    static const std::vector<RoadStage> stages = [] {
        // Ten rows from boot to mistwood, with the four errands kept, and the battle as the
        // eleventh.
        std::vector<RoadStage> made = RoadStagesThrough("mistwood");
        made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
        return made;
    }();
    return stages;
}

// Sets the party as it stands now against the one kept in partyBefore_, matching members by name.
// A member with 12 of 40 HP and 3 of 10 MP before the rest reads "Ada 12 -> 40/40 HP, 3 -> 10/10
// MP". The note at the end tells a reader when the rest had nothing to restore, so that unchanged
// numbers are not taken for a rest that did nothing.
std::string Playthrough::DescribeRest(const std::vector<Member>& party) const {
    std::vector<std::string> members;
    bool wasFull = true;
    for (const Member& member : party) {
        const auto before = std::find_if(partyBefore_.begin(), partyBefore_.end(),
                                         [&](const Member& was) { return was.name == member.name; });
        // A member who was not in the party before is compared with himself, so his entry shows
        // the same value on both sides instead of being left out.
        const Member& was = before != partyBefore_.end() ? *before : member;
        // One member below full HP or MP before the rest is enough to clear this for the whole
        // party.
        wasFull = wasFull && was.hp == was.maxHp && was.mp == was.maxMp;
        members.push_back(fmt::format("{} {} -> {}/{} HP, {} -> {}/{} MP", member.name, was.hp, member.hp,
                                      member.maxHp, was.mp, member.mp, member.maxMp));
    }
    return fmt::format("{}{}", Joined(members), wasFull ? " (the party was full before the rest)" : "");
}

std::optional<std::string> Playthrough::InnRested() {
    // The event may end without a rest (the price refused, or too little money): the stage waits for the
    // rest that is paid for, once the event that took the price has ended.
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    // The end of the inn's event alone is not enough: another event may be running by then, and
    // the party's values are read only once none is. Without an event manager nothing can be
    // running, so that counts as idle.
    if (!idle || !Seen(fmt::format("Event '{}' ended", kInnEvent)))
        return std::nullopt;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    // Money that has not gone down means no rest was paid for, so the stage goes on waiting and
    // the play may speak to the keeper again.
    if (money >= moneyBefore_)
        return std::nullopt;
    const std::vector<Member> party = Party();
    // From here the rest is known to be paid for, so a member still short of HP or MP is a failure
    // and not a reason to wait. With money going from 100 to 90, the report speaks of a night's
    // rest for 10.
    for (const Member& member : party)
        if (member.hp != member.maxHp || member.mp != member.maxMp) {
            Stop(fmt::format("failed: the rest was paid for, but {} has {}/{} HP and {}/{} MP", member.name,
                             member.hp, member.maxHp, member.mp, member.maxMp));
            return std::nullopt;
        }
    return fmt::format("a night's rest for {}: money {} -> {}; HP and MP: {}", moneyBefore_ - money,
                       moneyBefore_, money, DescribeRest(party));
}

std::optional<std::string> Playthrough::ShopVisited() {
    // The stage asks for the end of the keeper's event and not for a deal. A visit in which
    // nothing changes hands also passes, and the report then says so.
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    if (!idle || !Seen(fmt::format("Event '{}' ended", kShopEvent)))
        return std::nullopt;
    // The shop's own lines of the visit: what it offered, then each deal with the money after it, so that
    // each deal's price is the money it moved.
    static const std::regex opened(R"(Shop: '(.+)' opened, shop type (\d+), (\d+) goods, money (-?\d+))");
    // The shop's line gives the money left after the deal but not the price, so the amounts below
    // come from the difference between one line and the one before.
    static const std::regex deal(R"(Shop: (bought|sold) (\d+) x (.+), money (-?\d+))");
    std::string shop = "the shop";
    std::vector<std::string> deals;
    // Starts from the money kept for the stage and moves on with each line read. The line of the
    // shop's opening sets it anew, so that money gained or spent between the start of the stage
    // and the visit is not counted into the first deal.
    std::int32_t money = moneyBefore_;
    for (const auto& [frame, line] : lines_) {
        // The lines reach back before this stage; without this test the deals of an earlier visit
        // would be added to this one.
        if (frame < stageFrame_)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, opened)) {
            shop =
                fmt::format("'{}' (shop type {}, {} goods)", match[1].str(), match[2].str(), match[3].str());
            money = std::stoi(match[4].str());
        } else if (std::regex_search(line, match, deal)) {
            const std::int32_t after = std::stoi(match[4].str());
            // The difference is turned so that it comes out positive either way. Money 120
            // followed by "bought ... money 95" gives 25, and "sold ... money 125" after that
            // gives 30. It is the price of the whole deal, not of one piece.
            deals.push_back(fmt::format("{} {} x {} for {}", match[1].str(), match[2].str(), match[3].str(),
                                        after > money ? after - money : money - after));
            money = after;
        }
    }
    const std::int32_t now = UserDataManager::Instance().GetMoney();
    // The money followed through the lines must end at what the game holds now. If it does not,
    // the prices worked out above cannot be relied on as a full account of the visit, and the play
    // stops with both numbers.
    if (now != money) {
        Stop(fmt::format("failed: the shop's last deal left money {}, the game holds {}", money, now));
        return std::nullopt;
    }
    const std::vector<std::string> changed = ItemChanges(Items());
    return fmt::format("{}: {}; items changed: {}; money {} -> {}", shop,
                       deals.empty() ? std::string("nothing bought or sold") : Joined(deals),
                       changed.empty() ? std::string("none") : Joined(changed), moneyBefore_, now);
}

// Takes each party member's name, attack value and worn items as plain values, so that a copy kept
// in gearBefore_ can be compared after the characters themselves have changed.
std::vector<Playthrough::Gear> Playthrough::PartyGear() {
    std::vector<Gear> party;
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters()) {
        if (character == nullptr)
            continue;
        Gear gear{
            character->GetName(), {}, ParamRules::GetValue(character.get(), ParameterKind::Attack, true)};
        // An empty slot gets no entry in the map; EquipmentChanged reads a missing entry as
        // "empty". An item without a name is kept as "item N" with its id, so that it does not
        // look like an empty slot.
        for (std::int32_t slot = EquipRules::kFirstSlotType; slot <= EquipRules::kLastSlotType; ++slot)
            if (const OwnedItem* item = CharacterEquipment::InSlot(*character, slot)) {
                std::string name = item->GetPlainName();
                gear.slots[slot] = name.empty() ? fmt::format("item {}", item->GetItemId()) : std::move(name);
            }
        party.push_back(std::move(gear));
    }
    return party;
}

std::optional<std::string> Playthrough::EquipmentChanged() {
    // Weapons are compared by the text PartyGear gives them, and the first member in party order
    // whose weapon slot reads differently ends the stage. Taking the weapon off counts as a change
    // too, shown as "... -> empty".
    const std::vector<Gear> party = PartyGear();
    for (const Gear& gear : party) {
        const auto before = std::find_if(gearBefore_.begin(), gearBefore_.end(),
                                         [&](const Gear& was) { return was.name == gear.name; });
        // A member who has joined since has nothing to be compared with, and the weapon he came
        // with is not a change made in the menu.
        if (before == gearBefore_.end())
            continue;
        const auto slotText = [](const Gear& of, std::int32_t slot) {
            const auto item = of.slots.find(slot);
            return item == of.slots.end() ? std::string("empty") : item->second;
        };
        const std::string was = slotText(*before, kWeaponSlot);
        const std::string now = slotText(gear, kWeaponSlot);
        if (was == now)
            continue;
        // The other slots as they stand, so that a swap that moved a piece elsewhere shows too.
        std::vector<std::string> slots;
        for (std::int32_t slot = EquipRules::kFirstSlotType; slot <= EquipRules::kLastSlotType; ++slot)
            slots.push_back(fmt::format("{} {}", SlotName(slot), slotText(gear, slot)));
        return fmt::format(
            "{}'s {} {} -> {}; attack {} -> {} (the equipment rules' value); {}'s slots now: {}", gear.name,
            SlotName(kWeaponSlot), was, now, before->attack, gear.attack, gear.name, Joined(slots));
    }
    return std::nullopt;
}

// The bindings are turned into their written text, so that two states of the options can be
// compared as plain values. Without a settings record the message speed reads 0.
Playthrough::OptionValues Playthrough::Options() {
    OptionValues values;
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    values.messageSpeed = settings != nullptr ? settings->GetMessageSpeed() : 0;
    values.bindings = OptionsFile::WriteBindings(ConfigManager::Instance().KeyBindings());
    return values;
}

bool Playthrough::MenuClosed() const {
    // Reads the lines from the newest back, so the last of the two messages decides. It does not
    // stop at the start of the stage: a menu opened during an earlier stage and not closed since
    // still counts as open. With neither message there, the menu has not been opened and counts as
    // closed.
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (line->second.find("Menu: closed") != std::string::npos)
            return true;
        if (line->second.find("Menu: opened") != std::string::npos)
            return false;
    }
    return true;
}

std::optional<std::string> Playthrough::OptionsChanged() {
    const OptionValues now = Options();
    // Waiting for the closed menu keeps a value the player is still passing through from being
    // reported as his choice. Setting everything back before closing leaves the options equal to
    // those before, and the stage waits on.
    if (now == optionsBefore_ || !MenuClosed())
        return std::nullopt;
    // The options file as last written or read: the bindings in use are the ones its key bindings field
    // holds when they write the same.
    const std::string& file = OptionsFile::Instance().GetJsonText();
    // The file's bindings are read and then written by the same writer as those in use, so that
    // differences in the file's layout do not matter. The answer appears in the report only; it
    // does not decide whether the stage is reached.
    bool fileHolds = false;
    try {
        if (!file.empty())
            if (const std::optional<OptionsData> data = eng::Json::FromJson<OptionsData>(file))
                fileHolds = OptionsFile::WriteBindings(OptionsFile::ReadBindings(data->KeyBindingsJson)) ==
                            now.bindings;
    } catch (const std::exception&) {
        fileHolds = false;  // a file text that does not read holds nothing
    }
    const std::string speed =
        now.messageSpeed == optionsBefore_.messageSpeed
            ? fmt::format("message speed {} (unchanged)", now.messageSpeed)
            : fmt::format("message speed {} -> {}", optionsBefore_.messageSpeed, now.messageSpeed);
    const std::string keys =
        now.bindings == optionsBefore_.bindings ? "the key bindings unchanged" : "the key bindings changed";
    // The empty text is asked about first, since fileHolds is also false then and would put the
    // report's blame on a file that was not written.
    const std::string fileText = file.empty() ? "no options file written (the default bindings in use)"
                                 : fileHolds  ? "the options file holds the bindings in use"
                                              : "the options file does not hold the bindings in use";
    return fmt::format("{} (the user record's settings, kept by a save); {}; {}", speed, keys, fileText);
}

std::optional<std::string> Playthrough::MemberPoisoned() {
    // Nothing is found outside a battle, because PartyUnits is empty there, so poison that a
    // member carries on the field does not end this stage.
    const std::vector<std::pair<std::string, const BattleUnit*>> units = PartyUnits();
    std::vector<std::string> poisoned;
    for (const auto& [name, unit] : units)
        if (Poisoned(*unit))
            poisoned.push_back(name);
    if (poisoned.empty())
        return std::nullopt;
    // The first poisoned member in roster order is kept, and PoisonCured follows that one alone.
    // If two are poisoned, curing the second does not end the next stage.
    poisonedMember_ = poisoned.front();
    return fmt::format("in the battle with formation {}: {} poisoned (condition {})",
                       BattleManager::Instance().GetFormationId(), Joined(poisoned), kPoison);
}

std::optional<std::string> Playthrough::PoisonCured() {
    const std::vector<std::pair<std::string, const BattleUnit*>> units = PartyUnits();
    const auto member = std::find_if(units.begin(), units.end(),
                                     [&](const auto& unit) { return unit.first == poisonedMember_; });
    // Asked before the unit is read. The member is missing when the battle has ended or he is no
    // longer among its units; either way a cure during this battle can no longer be seen, so the
    // play stops instead of waiting for the limit.
    if (member == units.end()) {
        Stop(fmt::format("failed: {} left the battle poisoned", poisonedMember_));
        return std::nullopt;
    }
    if (Poisoned(*member->second))
        return std::nullopt;
    // The others may still be poisoned when the followed member is cured. They are listed for the
    // reader and do not hold the stage back.
    std::vector<std::string> still;
    for (const auto& [name, unit] : units)
        if (Poisoned(*unit))
            still.push_back(name);
    return fmt::format("the poison left {} while the battle runs (formation {}); poisoned now: {}",
                       poisonedMember_, BattleManager::Instance().GetFormationId(),
                       still.empty() ? std::string("none") : Joined(still));
}

std::optional<std::string> Playthrough::ResultClosed() {
    // Four signs are needed together: one more victory than before, no party units left in the
    // battle manager, a spot on the field, and the gain page shown. The count by itself could rise
    // while the battle or its result window still stands. EncounterWon uses this same test, so a
    // change here reaches its five rows too.
    const std::int32_t victories = UserDataManager::Instance().GetVictoryCount();
    const std::optional<FieldSpot> spot = Spot();
    if (victories <= victoriesBefore_ || !BattleManager::Instance().GetPartyUnits().empty() || !spot ||
        !Seen("Result: the gain page shows"))
        return std::nullopt;
    // What the result window showed: its gain page, then its list (what the members learned).
    std::string gains = "no gain page";
    std::vector<std::string> learned;
    static const std::regex page(R"(Result: the gain page shows (\d+) experience and (\d+) money)");
    // The pattern contains a closing bracket followed by a quote, which would end a plain raw
    // string early; the "re" marks move the end of the string behind it.
    static const std::regex listed(R"re(Result: the list shows "(.+)")re");
    for (const auto& [frame, line] : lines_) {
        // Leaves out the results of battles won in earlier stages. Within the stage the last gain
        // page replaces one before it, while the entries of the list are gathered.
        if (frame < stageFrame_)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, page))
            gains = fmt::format("{} experience and {} money", match[1].str(), match[2].str());
        else if (std::regex_search(line, match, listed))
            learned.push_back(fmt::format("\"{}\"", match[1].str()));
    }
    // Members are matched by name, and only those whose level differs are listed. One who joined
    // since has no earlier level and is left out.
    std::vector<std::string> levels;
    for (const Member& member : Party()) {
        const auto before = std::find_if(partyBefore_.begin(), partyBefore_.end(),
                                         [&](const Member& was) { return was.name == member.name; });
        if (before != partyBefore_.end() && before->level != member.level)
            levels.push_back(fmt::format("{} level {} -> {}", member.name, before->level, member.level));
    }
    // The battle's items are settled with the bag when it ends: the cure's Clearwater shows here.
    const std::vector<std::string> changed = ItemChanges(Items());
    return fmt::format(
        "battles won: {}; the result showed {}; its list: {}; levels: {}; items changed: {}; money {} -> {}; "
        "{}",
        victories, gains, learned.empty() ? std::string("nothing") : Joined(learned),
        levels.empty() ? std::string("none") : Joined(levels),
        changed.empty() ? std::string("none") : Joined(changed), moneyBefore_,
        UserDataManager::Instance().GetMoney(), Describe(spot));
}

std::optional<std::string> Playthrough::SignpostRead() {
    // The event's end may be followed by another event, so the report waits until none runs and
    // then describes the spot and the planes as they remain on the screen.
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    if (!idle || !Seen(fmt::format("Event '{}' ended", kSignpostEvent)))
        return std::nullopt;
    return fmt::format("the signpost's event ended; {}; picture planes: {}", Describe(Spot()),
                       DescribePlanes());
}

std::optional<std::string> Playthrough::GatePassed() {
    const std::optional<FieldSpot> spot = Spot();
    // The map is checked as well as the column, since a column above 20 on another map says
    // nothing about the road's gate. The journey flag is put in the report but is not a condition.
    if (!spot || spot->map != kRoadMap || spot->x <= kGateColumn)
        return std::nullopt;
    return fmt::format(
        "past the gate at column {} with script flag FlagA0 {} {}; {}", kGateColumn, kJourneyFlag,
        ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, kJourneyFlag) != 0 ? "set" : "clear",
        Describe(spot));
}

// --- from the gate into the shrine and out to the clearing's Shades ---------------------------------------

std::int32_t Playthrough::FormationMet() const {
    // The search goes on to the last line on purpose, so that the newest battle of the stage wins:
    // a line for formation 3 followed by one for formation 5 gives 5. The answer is 0 when the
    // stage has no such line yet, and ShadesMet reads that 0 as "not met".
    static const std::regex met(R"(Field: battle mode with formation (\d+))");
    std::int32_t formation = 0;
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame >= stageFrame_ && std::regex_search(line, match, met))
            formation = std::stoi(match[1].str());
    }
    return formation;
}

std::vector<std::string> Playthrough::SavedHolders(std::int32_t conditionId) {
    // Asks the characters of the user's data and not the battle's units, so it still answers after
    // the battle manager has let its units go. Characters without parameters are passed over.
    std::vector<std::string> holders;
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters())
        if (character != nullptr && character->GetParameters() != nullptr &&
            BattleUtility::HasCondition(character->GetParameters()->Conditions(), conditionId))
            holders.push_back(character->GetName());
    return holders;
}

std::optional<std::string> Playthrough::EncounterWon() {
    // An encounter the road's step counter brings on the way (past the gate, below the entrance), won: the
    // formation it met and the result's facts.
    const std::optional<std::string> result = ResultClosed();
    // ResultClosed decides alone whether the encounter is won. The formation is only named and not
    // compared with an expected one, so whichever encounter the road brings will do.
    if (!result)
        return std::nullopt;
    return fmt::format("the road's encounter met formation {}; {}", FormationMet(), *result);
}

std::optional<std::string> Playthrough::ShrineEntered() {
    const std::optional<FieldSpot> spot = Spot();
    // The map is known by its name here, and its number is then taken from the spot to look for
    // the matching line of entry. The stage so needs both the party on the arrival tile and the
    // field's own word that it entered the map.
    if (!spot || spot->mapName != kShrineMapName || spot->x != kShrineEntryX || spot->y != kShrineEntryY ||
        !MapEnteredSeen(spot->map))
        return std::nullopt;
    return fmt::format("through the road's east exit: {}; {}", Describe(spot), DescribeBelongings());
}

std::optional<std::string> Playthrough::SavePointWritten() {
    const std::string slotName = fmt::format("slot {}", kSavePointSlot);
    const std::string file = ChangedSlotFile(slotName);
    // No file name means the slot has not changed yet, and the stage waits.
    if (file.empty())
        return std::nullopt;
    // The slot could also have been written from elsewhere, such as a menu. Only a save made with
    // the save point's event started counts for this stage, and another one is named as a failure.
    if (!Seen(fmt::format("Event '{}' started", kSavePointEvent))) {
        Stop(fmt::format("failed: {} was written, but not by the save point's event '{}'", slotName,
                         kSavePointEvent));
        return std::nullopt;
    }
    // The slot's file read back as the slot list reads it: its header (the slot, the place) and the party
    // it holds, with their levels.
    const std::filesystem::path path = saveFolder_->folder() / file;
    // A slot that gives no record here leaves the stage waiting, while a record that turns out not
    // to be valid below stops the play with the reason it holds.
    std::optional<SaveSlotRecord> record = ReadStoredSlot(slotName, path);
    if (!record)
        return std::nullopt;
    // The summary has to be built first: the validity, the place and the party read below are
    // taken from the record after this call.
    record->BuildSummary();
    if (!record->isValid) {
        Stop(fmt::format("failed: {} ({}) does not read: {}", slotName, path.string(), record->readError));
        return std::nullopt;
    }
    // Each member's level as the saved status block holds it.
    std::vector<std::string> levels;
    for (const auto& character : record->party) {
        if (character == nullptr)
            continue;
        std::optional<StatusSaveBlock> status;
        try {
            // The status is stored as text inside the character's save block, and reading it can
            // throw. The error is turned into a failed stage with the member's name, so that it
            // does not leave the detector.
            status = eng::Json::FromJson<StatusSaveBlock>(character->GetSaveBlock().ParametersJson);
        } catch (const std::exception& error) {
            Stop(fmt::format("failed: {}'s saved status in {} does not read: {}", character->GetName(),
                             slotName, error.what()));
            return std::nullopt;
        }
        // The level is looked up by its parameter kind in the block's permanent bonus fields, and
        // the pointer is null when there is none. It points into the status read in this round of
        // the loop, so it is used at once.
        const std::int32_t* level = status ? status->PermanentBonusField(ParameterKind::Level) : nullptr;
        levels.push_back(level != nullptr ? fmt::format("{} level {}", character->GetName(), *level)
                                          : fmt::format("{} (no saved level)", character->GetName()));
    }
    return fmt::format(
        "{} written by the save point's dialog (file {}): its header names slot {} and the place {}{}; the "
        "party "
        "it holds: {}; the game stands at {}",
        slotName, file, record->slotId, record->locationKeyA,
        record->locationKeyB.empty() ? std::string() : fmt::format(" ({})", record->locationKeyB),
        levels.empty() ? std::string("none") : Joined(levels), Describe(Spot()));
}

std::optional<std::string> Playthrough::ShrineChestOpened() {
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    // An item the bag does not hold has no entry, so both lookups fall back to 0. With one set of
    // salts before, the stage needs at least two now; with none before, one is enough. This rise
    // is asked for besides the flag, which alone would not show that the item was given.
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    const auto salts = counts.find(kSmellingSalts);
    const auto before = itemsBefore_.find(kSmellingSalts);
    const std::int32_t now = salts == counts.end() ? 0 : salts->second;
    const std::int32_t was = before == itemsBefore_.end() ? 0 : before->second.count;
    // The chest gives its item, then sets its map flag once its message has closed.
    if (!idle || now <= was || !MapFlagUtil::IsFlagOn(ItemPickupTrigger::kFlagKind, kShrineChestFlag))
        return std::nullopt;
    return fmt::format("the treasure room's chest opened: items changed: {}; map flag {} on; {}",
                       Joined(ItemChanges(Items())), kShrineChestFlag, Describe(Spot()));
}

std::optional<std::string> Playthrough::RoadReentered() {
    const std::optional<FieldSpot> spot = Spot();
    // Any tile of the road will do, so the check does not depend on where the stairs put the
    // party. The line of entry shows that the road was entered and not merely stood on.
    if (!spot || spot->map != kRoadMap || !MapEnteredSeen(kRoadMap))
        return std::nullopt;
    return fmt::format("out of the shrine through its stairs: {}; {}", Describe(spot),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ShadesMet() {
    // The field names the formation it met as the battle mode starts; the battle holds it once set up.
    const BattleManager& battle = BattleManager::Instance();
    const std::int32_t formation = FormationMet();
    // The two sources have to agree. While the battle is being set up, the manager may hold no
    // units or another formation than the line names, and a comparison with the Shades made then
    // would judge the wrong battle.
    if (formation == 0 || battle.GetPartyUnits().empty() || battle.GetFormationId() != formation)
        return std::nullopt;
    // A different encounter, once it is fully set up, cannot turn into the Shades, so the play
    // stops here and names what it met.
    if (formation != kShadesFormation) {
        Stop(fmt::format("failed: the encounter met formation {}, not the Lantern Shades (formation {})",
                         formation, kShadesFormation));
        return std::nullopt;
    }
    return fmt::format("in the battle with formation {} in the road's clearing ({} foes); {}", formation,
                       battle.GetEnemyUnits().size(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MemberBlinded() {
    // The blind on a member's unit with its behaviour's mark on the member's view, and the member's row on
    // the battle menu's status panel naming it (the panel takes the lists again after an action).
    for (const auto& [name, unit] : PartyUnits()) {
        if (!Blinded(*unit))
            continue;
        const BattleUnitView* view = ConditionUnitParts::View(unit);
        const std::string panel = StatusLineText(StatusRowOf(unit));
        // The condition, the mark on the view and the text in the status row may appear at
        // different moments, so a member who lacks one of them is passed over and looked at again
        // on a later call. The row's text has to be there, but its wording is only reported.
        if (view == nullptr || !view->statusMarkerShown || view->statusMarkerId != kBlind || panel.empty())
            continue;
        // SightBack builds the line it looks for from this name, so the two stages have to be
        // played in this order.
        blindedMember_ = name;
        return fmt::format(
            "{} blinded (condition {}) in the battle with formation {}: the view's mark {} shows \"{}\"; the "
            "status panel's row names \"{}\"",
            name, kBlind, BattleManager::Instance().GetFormationId(), view->statusMarkerId,
            view->statusMarkerText, panel);
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::SightBack() {
    // Blind holds for its battle: it wears off as the battle ends, with no item used on it. The stage waits
    // for the battle won and the field back.
    const std::int32_t victories = UserDataManager::Instance().GetVictoryCount();
    const std::optional<FieldSpot> spot = Spot();
    // No gain page is asked for here, unlike in ResultClosed; the victory, the units gone and the
    // spot on the field are the whole test.
    if (victories <= victoriesBefore_ || !BattleManager::Instance().GetPartyUnits().empty() || !spot)
        return std::nullopt;
    // The battle is over at this point, so the line must already be there. If it is not, waiting
    // would not bring it, and the play stops.
    const std::string ended = fmt::format("Battle: {}'s blindness ends", blindedMember_);
    if (!Seen(ended)) {
        Stop(fmt::format("failed: the battle ended without the line \"{}\"", ended));
        return std::nullopt;
    }
    // The whole party is checked and not just the member followed, because the report goes on to
    // say that nobody is blinded now.
    const std::vector<std::string> still = SavedHolders(kBlind);
    if (!still.empty()) {
        Stop(fmt::format("failed: the battle is over, but the saved conditions of {} still hold the blind",
                         Joined(still)));
        return std::nullopt;
    }
    const std::vector<std::string> changed = ItemChanges(Items());
    return fmt::format(
        "{}'s blindness wore off as the battle ended (no item cured it); blinded now: none; battles won: {}; "
        "items changed: {}; {}; {}",
        blindedMember_, victories, changed.empty() ? std::string("none") : Joined(changed),
        DescribeParty(Party()), Describe(spot));
}

std::optional<std::string> Playthrough::ShrineAgain() {
    const std::optional<FieldSpot> spot = Spot();
    // Being on the tile is enough here; unlike ShrineEntered, the stage does not look for the
    // field's line of entry.
    if (!spot || spot->mapName != kShrineMapName || spot->x != kShrineEntryX || spot->y != kShrineEntryY)
        return std::nullopt;
    return fmt::format("{}; {}", Describe(spot), DescribeParty(Party()));
}

std::string Playthrough::ShownText(const std::string& key) const {
    // The colon and space after the key keep a key from matching a longer one that begins with it.
    // From "Message battle.warden.half: Enough!" the result is "Enough!". The newest line of the
    // stage wins, and empty text means the message has not been shown, which is how the callers
    // read it.
    const std::string shown = fmt::format("Message {}: ", key);
    std::string text;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        const std::size_t at = line.find(shown);
        if (at != std::string::npos)
            text = line.substr(at + shown.size());
    }
    return text;
}

std::optional<std::string> Playthrough::TalkLineWithParty(const std::string& eventEnded,
                                                          const std::string& key,
                                                          const std::vector<std::string>& names) const {
    // Three things must hold at once: the line shown, its event ended, and the party's names equal
    // to the given ones. The names are compared as a list, so their order counts and an extra
    // member fails the test.
    const std::string text = ShownText(key);
    if (text.empty() || !Seen(eventEnded) || PartyNames(Party()) != names)
        return std::nullopt;
    return text;
}

std::vector<std::string> Playthrough::LinesAfter(const std::string& played) const {
    std::vector<std::string> after;
    bool seen = false;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        // The first line that contains the text starts the gathering. Later lines that contain it
        // are left out and do not start it again: with P as the text, the lines A, P, B, P, C give
        // B and C.
        if (line.find(played) != std::string::npos)
            seen = true;
        else if (seen)
            after.push_back(line);
    }
    return after;
}

std::size_t Playthrough::FreePartyEntries() {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    // The result 0 can therefore mean either no free entry or no spawner. A free entry is one that
    // exists and has character id 0; a null entry is not counted.
    if (spawner == nullptr)
        return 0;
    const auto& entries = spawner->GetPartySlots().entries;
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry != nullptr && entry->GetCharacterId() == 0;
    }));
}

MapObjectComponent* Playthrough::MapPiece(std::string_view mapName, std::int32_t objectId) {
    FieldMapController* field = FieldCapture::Instance().GetMapController();
    const FieldEntity* map = field == nullptr ? nullptr : field->GetCurrentMap();
    // Object ids are looked up within one map, so the current map must be the one asked for; the
    // same id on another map is not taken for this piece.
    if (map == nullptr || map->GetName() != mapName)
        return nullptr;
    // The shared pointer keeps the list alive during the loop. The piece returned is a plain
    // pointer that does not keep it alive, so it is looked up afresh rather than stored.
    const std::shared_ptr<FieldEntity::ComponentList> pieces = map->GetChildren();
    if (pieces == nullptr)
        return nullptr;
    for (const eng::Ref<MapObjectComponent>& piece : *pieces)
        if (piece && piece->record != nullptr && piece->record->objectId == objectId)
            return piece.get();
    return nullptr;
}

bool Playthrough::MapEnteredSeen(std::int32_t map) const {
    // The space after the number matters: without it, map 1 would also match a line about map 10
    // or 12.
    return Seen(fmt::format("{} {} ", kMapEntered, map));
}

std::optional<std::string> Playthrough::SpotReached(std::int32_t map, std::int32_t x, std::int32_t y,
                                                    std::int32_t facing) {
    const std::optional<FieldSpot> spot = Spot();
    // The facing has to match as well, which lets a play tell apart two arrivals on the same tile.
    // Whether the player is still moving is not asked here; the ring walk's detectors add that
    // test themselves.
    if (!spot || spot->map != map || spot->x != x || spot->y != y || spot->facing != facing)
        return std::nullopt;
    return fmt::format("{}; {}", Describe(spot), DescribeParty(Party()));
}

BattleUnit* Playthrough::SideFoe(std::int32_t formation, std::string_view nameKey) {
    const BattleManager& battle = BattleManager::Instance();
    if (battle.GetPartyUnits().empty() || battle.GetFormationId() != formation)
        return nullptr;
    // The foe's display name is compared as a message key and not as the text on the screen. The
    // first foe with that key is returned, and one that has fallen is not passed over, so
    // SideFoeFallen can still be asked about it.
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            UnitDisplay::GetDisplayName(unit) == nameKey)
            return unit;
    return nullptr;
}

std::int32_t Playthrough::SideFoeValue(const BattleUnit& unit, std::int32_t index) {
    // A unit without parameters gives 0, which a caller cannot tell from a stored 0.
    const BattleUnitStatus* status = unit.GetParameters();
    return status == nullptr ? 0 : status->GetScriptValue(index);
}

bool Playthrough::SideFoeFallen(const BattleUnit& unit) {
    constexpr std::int32_t kKnockOut = 5;
    const BattleUnitStatus* status = unit.GetParameters();
    // HP at 0 is not enough by itself: the foe must also carry the behaviour of condition 5. A foe
    // at 0 HP without it is still reported as not fallen, so a detector waits until both are
    // there.
    if (status == nullptr || status->GetCurrentHp() > 0)
        return false;
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (behaviour != nullptr && behaviour->GetConditionId() == kKnockOut)
            return true;
    return false;
}

std::optional<std::string> Playthrough::FriendsBackAfter(std::string_view returnEnded,
                                                         std::string_view guest) const {
    if (!Seen(std::string(returnEnded)))
        return std::nullopt;
    // The guest's absence is not tested on its own. It follows from the names being exactly the
    // four friends; the guest's name is used in the text alone.
    const std::vector<Member> party = Party();
    std::vector<std::string> names;
    for (const Member& member : party)
        names.push_back(member.name);
    // The bout leaves nothing behind: the party is the four friends, in their order, and the guest is gone.
    if (names != std::vector<std::string>{"Ada", "Brann", "Cela", "Dorn"})
        return std::nullopt;
    return fmt::format("{} gone; {}", guest, DescribeParty(party));
}

const BattleUnit* Playthrough::PartyUnitOf(std::int32_t character) {
    // Null covers both a character who is not in this battle and no battle at all, as the list is
    // empty then. Units without a character are passed over.
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr &&
            unit->GetCharacter()->GetCharacterId() == character)
            return unit;
    return nullptr;
}

std::optional<std::string> Playthrough::GuestTurnCome(std::int32_t character) {
    const BattleUnit* guest = PartyUnitOf(character);
    // A guest who was not found is null, and CommandMenuOpenFor answers false for that, so the
    // unit can be read below without another check.
    if (!CommandMenuOpenFor(guest))
        return std::nullopt;
    return fmt::format("the command menu open for {}", UnitAtHp(*guest));
}

std::string Playthrough::UnitAtHp(const BattleUnit& unit) {
    // The unit must have parameters; they are read here without a check.
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", SideUnitName(unit), status.GetCurrentHp(), status.GetMaxHp());
}

// Gathers the numbers shown over one foe between the given command and the next one. LinesAfter
// leaves out the line of the given command itself, so the break below is met at the following
// command and blows from later turns are not mixed in.
std::vector<std::string> Playthrough::BlowsOnAfter(const BattleUnit& foe, const std::string& played) const {
    const std::string over = " over " + SideUnitName(foe) + " at ";
    constexpr std::string_view kShows = "the number popup shows ";
    std::vector<std::string> blows;
    for (const std::string& line : LinesAfter(played)) {
        if (line.find(" plays command ") != std::string::npos)
            break;
        const std::size_t shows = line.find(kShows);
        const std::size_t at = line.find(over);
        // The number is what stands between the two phrases. If the first phrase begins at 10 and
        // is 23 characters long, the number begins at 33; with " over " found at 35, the length is
        // 35 - 10 - 23 = 2, as for "12".
        if (shows != std::string::npos && at != std::string::npos)
            blows.push_back(line.substr(shows + kShows.size(), at - shows - kShows.size()));
    }
    return blows;
}

bool Playthrough::CommandMenuOpenFor(const BattleUnit* unit) {
    // Null is turned away first, so that a host showing no unit does not match a caller who found
    // none. After that the host must be ready and show this very unit, compared by address.
    if (unit == nullptr || !MenuWindowHost::HasInstance())
        return false;
    const MenuWindowHost& host = *MenuWindowHost::Instance();
    return host.IsReady() && host.GetCurrentView() == unit;
}

std::string Playthrough::SideUnitName(const BattleUnit& unit) {
    // Party units are described by the command flow, while a foe's display name is a key that has
    // to be turned into text; where there is no text, the key is used. BlowsOnAfter searches for
    // this name in the lines, so it has to stay the same wording they use.
    if (unit.IsPartyUnit())
        return BattleCommandFlow::DescribeUnit(&unit);
    const std::string key = UnitDisplay::GetDisplayName(&unit);
    const std::string name = FixedText::OfKey(key);
    return name.empty() ? key : name;
}

std::string Playthrough::SideUnitNameOrNobody(const BattleUnit* unit) {
    return unit == nullptr ? std::string("nobody") : SideUnitName(*unit);
}

std::string Playthrough::SideUnitNames(const std::vector<BattleUnit*>& units) {
    // A null entry still takes its place as "nobody", which keeps it apart from an empty list,
    // read as "none". A foe, a null and a member give "X, nobody, Y".
    std::string text;
    for (const BattleUnit* unit : units)
        text += (text.empty() ? "" : ", ") + SideUnitNameOrNobody(unit);
    return text.empty() ? std::string("none") : text;
}

const char* Playthrough::TargetScopeName(TargetMode mode) {
    switch (mode) {
        case TargetMode::OnePartyMember:
            return "one member";
        case TargetMode::AllPartyMembers:
            return "every member";
        case TargetMode::OneEnemy:
            return "one foe";
        case TargetMode::AllEnemies:
            return "all foes";
        case TargetMode::AllUnits:
            return "every unit";
        default:
            return "no scope";
    }
}

bool Playthrough::IsStandingUnit(const BattleUnit* unit) {
    // Standing is judged by HP alone: a unit with 1 HP stands whatever conditions it has, and one
    // without parameters does not.
    return unit != nullptr && unit->GetParameters() != nullptr && unit->GetParameters()->GetCurrentHp() > 0;
}

IdBehaviourBase* Playthrough::ConditionBehaviourOf(const BattleUnit& unit, std::int32_t conditionId) {
    // The first behaviour with the id is returned, and the unit goes on owning it, so the pointer
    // is to be used while the unit still holds the condition.
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (behaviour != nullptr && behaviour->GetConditionId() == conditionId)
            return behaviour.get();
    return nullptr;
}

BattleUnit* Playthrough::SideMemberHolding(std::int32_t formation, std::int32_t conditionId) {
    const BattleManager& battle = BattleManager::Instance();
    // No separate test for a running battle is needed: with no party units the loop finds nothing
    // and the answer is null. Of several members with the condition, the first in the list is
    // returned.
    if (battle.GetFormationId() != formation)
        return nullptr;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            BattleConditionManager::HasBehaviour(*unit, conditionId))
            return unit;
    return nullptr;
}

std::optional<std::string> Playthrough::SideFightWon(std::string_view mapName,
                                                     const std::string& lineKey) const {
    const std::int32_t victories = UserDataManager::Instance().GetVictoryCount();
    const std::optional<FieldSpot> spot = Spot();
    const std::string line = ShownText(lineKey);
    // The victory and the empty battle show that the fight is over, and the line shows that the
    // return event has spoken. The map's name ties both to the right place, so a win elsewhere
    // does not end the stage.
    if (victories <= victoriesBefore_ || !BattleManager::Instance().GetPartyUnits().empty() || !spot ||
        spot->mapName != mapName || line.empty())
        return std::nullopt;
    return fmt::format("battles won: {}; the return event's line {} \"{}\"; {}; {}", victories, lineKey, line,
                       Describe(spot), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WardenFought() {
    const BattleUnit* warden = WardenUnit();
    // The phase is 0 until the script runs in his slot, so the stage does not end on the battle's
    // opening moments, when the Warden is there but his script has not begun.
    if (warden == nullptr || ScriptPhase(*warden) != 1)
        return std::nullopt;
    return fmt::format("in the battle with formation {}: {}; {}", kWardenFormation, DescribeWarden(*warden),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WardenAtHalf() {
    const BattleUnit* warden = WardenUnit();
    const std::string line = ShownText(kWardenLineKey);
    // The line and the phase are both waited for, as one may come before the other. The HP is
    // judged after that: at 75 or below the stage is reached, and above it the script turned too
    // early and the play stops.
    if (warden == nullptr || line.empty() || ScriptPhase(*warden) != 2)
        return std::nullopt;
    if (warden->GetParameters()->GetCurrentHp() > kWardenHalfHp) {
        Stop(fmt::format("failed: the Warden's line at half HP showed while he holds {} HP (above {})",
                         warden->GetParameters()->GetCurrentHp(), kWardenHalfHp));
        return std::nullopt;
    }
    return fmt::format("his line at half HP shown: {} \"{}\"; {} (at or below {})", kWardenLineKey, line,
                       DescribeWarden(*warden), kWardenHalfHp);
}

std::optional<std::string> Playthrough::WardenWon() {
    const std::int32_t victories = UserDataManager::Instance().GetVictoryCount();
    const std::optional<FieldSpot> spot = Spot();
    if (victories <= victoriesBefore_ || !BattleManager::Instance().GetPartyUnits().empty() || !spot ||
        spot->mapName != kShrineMapName || !FlagA0(kWardenFlag))
        return std::nullopt;
    // The flag hides his object as the field sees it change.
    const std::optional<bool> shown = MapObjectShown(kWardenObject);
    // Both an unknown answer and an object still shown keep the stage waiting, so a flag that is
    // already set does not end it before the field has followed.
    if (!shown || *shown)
        return std::nullopt;
    std::string gains = "no gain page";
    static const std::regex page(R"(Result: the gain page shows (\d+) experience and (\d+) money)");
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        // The gain page is looked for to fill in the report and is not a condition here; without
        // it the text reads "no gain page". The last page of the stage is the one used.
        if (frame >= stageFrame_ && std::regex_search(line, match, page))
            gains = fmt::format("{} experience and {} money", match[1].str(), match[2].str());
    }
    std::vector<std::string> levels;
    for (const Member& member : Party()) {
        const auto before = std::find_if(partyBefore_.begin(), partyBefore_.end(),
                                         [&](const Member& was) { return was.name == member.name; });
        if (before != partyBefore_.end() && before->level != member.level)
            levels.push_back(fmt::format("{} level {} -> {}", member.name, before->level, member.level));
    }
    return fmt::format(
        "battles won: {}; the result showed {}; levels: {}; money {} -> {}; {}; his object {} hidden; {}; {}",
        victories, gains, levels.empty() ? std::string("none") : Joined(levels), moneyBefore_,
        UserDataManager::Instance().GetMoney(), FlagText(kWardenFlag), kWardenObject, Describe(spot),
        DescribeParty(Party()));
}

std::optional<std::string> Playthrough::LanternLit() {
    // The cut-scene's end and the flag are two separate signs. Either alone would let the stage
    // pass with the scene broken off or with the lantern still unlit.
    if (!Seen(fmt::format("Cut-scene {}: played to its end", kLanternCutscene)) || !FlagA0(kLanternFlag))
        return std::nullopt;
    return fmt::format("cut-scene {} played to its end on the cut-scene screen; {} (the lantern lit); {}",
                       kLanternCutscene, FlagText(kLanternFlag), Describe(Spot()));
}

std::optional<std::string> Playthrough::HomeReached() {
    const std::optional<FieldSpot> spot = Spot();
    // Map 1 is the home town's number. The line of entry is asked for besides the spot, and any
    // tile of the map will do.
    if (!spot || spot->map != 1 || !MapEnteredSeen(1))
        return std::nullopt;
    return fmt::format("{} (where the road's west door leads); {}; {}", Describe(spot),
                       FlagText(kLanternFlag), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::EndingShown() {
    std::vector<std::string> said;
    for (const char* key : kEndingKeys) {
        const std::string text = ShownText(key);
        // One line not shown yet is enough to wait, so the lines gathered so far are dropped and
        // built again on the next call. The credits are looked at after all the lines are there.
        if (text.empty())
            return std::nullopt;
        said.push_back(fmt::format("{} \"{}\"", key, text));
    }
    if (!Seen(kCreditsEnd))
        return std::nullopt;
    return fmt::format("the elder's ending: {}; the credits rolled on the scroll panel to their end",
                       Joined(said));
}

std::optional<std::string> Playthrough::TitleAfterEnding() {
    // Both lines are needed: the return from the main scene and the prompt after it. The prompt
    // alone would not show that the play came back to the title from the field.
    if (!Seen(kReturningToTitle) || !Seen(kTitlePromptLine))
        return std::nullopt;
    const TitleMenu* title = eng::FindObjectOfType<TitleMenu>();
    // The lines tell what has happened, the menu's state what is on the screen now. A title that
    // is missing or has already moved on from its prompt does not end the stage.
    if (title == nullptr || title->state() != TitleMenu::kPressAnyKey)
        return std::nullopt;
    std::vector<std::string> offered;
    // Commands of other groups and those without a label are left out, so the report lists what
    // the title's main menu offers by name.
    for (const title::TitleCommandRecord& record : title->commandTable().records())
        if (title::GroupOf(record.command) == title::TitleCommandGroup::Main && !record.label.empty())
            offered.push_back(record.label);
    return fmt::format("the title shows its prompt (press any key); its menu offers {}; {}",
                       offered.empty() ? std::string("nothing") : Joined(offered), FlagText(kLanternFlag));
}

}  // namespace game
