/*
 * Runs the script commands that open screens, wait, show a message or banner, and set the party
 * aside for a battle fought by one member. Commands that last several frames start their work on
 * the first frame and return 1, then are called again until the screen, window or time is done.
 * The solo path goes from the entry selection through EncounterEntry::Play to StartSoloBattle,
 * which stashes the formation and places the chosen member alone; RestoreStashedParty later puts
 * the formation back. The stash lives in map integers and the selection and stash mark in shared
 * integers, so both outlast the command that wrote them. Stash and restore must see the same party
 * limit, since the stash's indices are worked out from it.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "game/core/RandomUtil.h"
#include "game/core/ScreenEffect.h"
#include "game/core/curves/PlayableCurve.h"
#include "game/core/log/Log.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EncounterEntry.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/facades/ItemStorageSeams.h"
#include "game/ui/facades/MapScreenSeams.h"
#include "game/ui/facades/SavePointSeams.h"
#include "game/ui/facades/ShopSeams.h"
#include "game/ui/managers/PopupTextFacade.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/StateFacadeA.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The place whose row the stash keeps apart, the shared integer that marks the stash (-1001 while it is in
// force), and the kind-10 integer a variable wait reads its milliseconds from.
constexpr std::size_t kStashedRowPlace = 2;
constexpr std::int32_t kStashMarkIndex = 2;
// The stash uses integers of the same kind, from 0 up to the party limit + 1. With a limit of 5
// its last index is 6, just below this one, so the two stay apart only while the limit is at most
// 5.
constexpr std::int32_t kWaitMillisecondsIndex = 7;
// The solo entry's shared integers: the chosen entry (the encounter's start value), its entry record and the
// chosen member's instance id (0: nothing chosen); the mark the solo start sets.
constexpr std::int32_t kSoloEntryIndex = 4;
constexpr std::int32_t kSoloRecordIndex = 5;
// Holds an instance id, not a character number; whoever needs the number has to look the character
// up first.
constexpr std::int32_t kSoloMemberIndex = 6;
// The event manager's solo mode while a solo battle stands.
constexpr std::int32_t kSoloMode = 2;
constexpr std::int32_t kSoloStashMark = -1001;
// The solo member's place and row.
constexpr std::int32_t kSoloPlace = 2;
constexpr std::int32_t kSoloRow = 1;
// WaitVariableMilliseconds' float registers: the duration and the start time.
constexpr int kWaitDurationRegister = 0;
constexpr int kWaitStartRegister = 1;

// The timed banner: its packed colour (opaque white: every byte 255) and font size, its fades and hold, and
// the float register that keeps its start time.
constexpr std::int32_t kBannerColour = -1;
constexpr std::int32_t kBannerFontSize = 52;
constexpr float kBannerFadeSeconds = 1.4f;
// Together with the two fades this makes 1.4 + 7.2 + 1.4 = 10 seconds for the whole banner.
constexpr float kBannerHoldSeconds = 7.2f;
// The same index as the wait's duration register. Both commands write their registers on their
// first frame before reading them, so neither depends on what the other left there.
constexpr int kBannerStartRegister = 0;

ScriptVariables& StashVariables() {
    return ScriptVariables::Instance();
}

std::int32_t StashGet(std::int32_t index) {
    return StashVariables().Get(ScriptVariableKind::VMapInt, index);
}

void StashSet(std::int32_t index, std::int32_t value) {
    StashVariables().Set(ScriptVariableKind::VMapInt, index, value);
}

// Reads the VInt kind, whereas StashGet reads VMapInt. The same index in the two kinds is a
// different variable: shared integer 2 is the stash mark, map integer 2 the character of place 2.
std::int32_t SharedGet(std::int32_t index) {
    return StashVariables().Get(ScriptVariableKind::VInt, index);
}

void SharedSet(std::int32_t index, std::int32_t value) {
    StashVariables().Set(ScriptVariableKind::VInt, index, value);
}

// The readable name of the scene set's class, for the error of a switch that is not the field's.
std::string ClassNameOf(const SceneSetController& controller) {
    // Applied to a reference to a polymorphic class, typeid gives the type of the actual object,
    // not SceneSetController itself.
    const char* mangled = typeid(controller).name();
    int status = 0;
    // The returned buffer is allocated with malloc and belongs to the caller, so the text is
    // copied into a string before it is freed. On failure the result is null, the mangled name is
    // used instead, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : mangled;
    std::free(readable);
    return name;
}

}  // namespace

// Saves the formation into map integers and empties it. With a party limit of 4, integers 0 to 3
// hold the character numbers, 4 the row of place 2 and 5 the leader slot.
void EventCommands::StashParty() {
    const std::int32_t places = ConfigManager::GetPartyLimit();
    StashSet(places + 1, FieldLocationState::Instance().location.leaderSlot);
    const FormationPlaces entries = UserDataManager::Instance().GetPartyEntries();
    for (std::int32_t i = 0; i < places; ++i) {
        // Stays 0 for a free place or an entry whose character cannot be found; the restore reads
        // 0 as a place to leave empty. The entry holds an instance id, and what gets stored is the
        // character number.
        std::int32_t number = 0;
        if (static_cast<std::size_t>(i) < entries.size() && entries[static_cast<std::size_t>(i)] != nullptr) {
            if (const OwnedCharacter* character =
                    CharacterLookup::Find(entries[static_cast<std::size_t>(i)]->GetCharacterId()))
                number = character->GetCharacterId();
        }
        StashSet(i, number);
        PartyFacade::Instance().ClearActiveEntry(i);
    }
    // The row of place 2, read after the clearing (a clear keeps the row).
    const FormationPlaces cleared = UserDataManager::Instance().GetPartyEntries();
    // Place 2 needs its row saved because the solo member is put there with a row of its own. The
    // other places keep their rows in their cleared entries, where the restore finds them.
    StashSet(places, kStashedRowPlace < cleared.size() && cleared[kStashedRowPlace] != nullptr
                         ? cleared[kStashedRowPlace]->GetPlacement()
                         : 0);
}

std::int32_t EventCommands::OpenSoloBattleEntry(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        if (!SelectionLauncher::HasInstance())
            throw ScriptException(
                "OpenSoloBattleEntry: the UI scene has no entry selection launcher to choose the entry on");
        // Cleared before the selection starts, so that closing it without a choice leaves the
        // member at 0 and nothing from an earlier selection can start a battle.
        SharedSet(kSoloEntryIndex, 0);
        SharedSet(kSoloRecordIndex, 0);
        SharedSet(kSoloMemberIndex, 0);
        StateFacadeA::Instance().Start();
        return 1;
    }
    // Waits while the selection runs. If the launcher goes away in the meantime, the wait ends too
    // instead of lasting forever.
    if (SelectionLauncher::HasInstance() && StateFacadeA::Instance().IsRunning())
        return 1;
    // A non-zero member means a choice was made. The battle does not start here: StartSoloBattle
    // is handed over as the callback and gets the encounter id as its argument.
    if (SharedGet(kSoloMemberIndex) != 0)
        EncounterEntry::Play(SharedGet(kSoloRecordIndex), &StartSoloBattle);
    return 2;
}

std::int32_t EventCommands::OpenItemStorage(ScriptContext& context) {
    const ItemStorageSeams& storage = ItemStorageSeams::Current();
    if (context.IsFirstFrame()) {
        // The operand is optional, and a missing one counts as 0, which passes false to Open.
        const std::vector<std::int32_t>& ints = context.GetInstructionOperands().Ints;
        if (!storage.Open(!ints.empty() && ints[0] != 0))
            throw ScriptException(
                "OpenItemStorage: the UI scene has no item storage host to open the storage on");
        return 1;
    }
    // Keeps the script on this command until the storage is closed. The shop, save point and map
    // commands wait in the same way.
    return storage.IsOpen() ? 1 : 0;
}

std::int32_t EventCommands::OpenShop(ScriptContext& context) {
    const ShopSeams& shop = ShopSeams::Current();
    if (context.IsFirstFrame()) {
        const std::vector<std::int32_t>& ints = context.GetInstructionOperands().Ints;
        // A script that names no shop opens shop 0. A refused opening throws at once, so the
        // command never waits for a screen that did not appear.
        if (!shop.Open(ints.empty() ? 0 : ints[0]))
            throw ScriptException("OpenShop: the UI scene has no shop host to open the shop on");
        return 1;
    }
    return shop.IsOpen() ? 1 : 0;
}

std::int32_t EventCommands::OpenSavePoint(ScriptContext& context) {
    const SavePointSeams& savePoint = SavePointSeams::Current();
    if (context.IsFirstFrame()) {
        if (!savePoint.Open())
            throw ScriptException("OpenSavePoint: the UI scene has no save point host to open the panel on");
        return 1;
    }
    return savePoint.IsOpen() ? 1 : 0;
}

std::int32_t EventCommands::OpenMapScreen(ScriptContext& context) {
    const MapScreenSeams& map = MapScreenSeams::Current();
    if (context.IsFirstFrame()) {
        const std::vector<std::string>& texts = context.GetInstructionOperands().Texts;
        // The map's name is the second text operand; with fewer than two texts an empty name is
        // passed on.
        const std::string name = texts.size() > 1 ? texts[1] : std::string();
        if (!map.Open(name))
            throw ScriptException(fmt::format(
                "OpenMapScreen: the UI scene has no map screen presenter with data for the map '{}'", name));
        return 1;
    }
    return map.IsOpen() ? 1 : 0;
}

// Every check that can throw here stands before SoloMember, the first call that changes the party.
// A missing host, record, place or manager, or an event already pending, therefore leaves the
// formation untouched.
void EventCommands::StartSoloBattle(std::int32_t encounterId) {
    const std::int32_t member = SharedGet(kSoloMemberIndex);
    FieldEventHost* host = EventCommandSeams::Current().FieldHost();
    if (host == nullptr)
        throw ScriptException("OpenSoloBattleEntry: no field starts the solo battle");
    if (RecordLookup::Find<FormationRecord>(encounterId) == nullptr)
        throw ScriptException(
            fmt::format("OpenSoloBattleEntry: the solo battle's formation {} has no record", encounterId));
    if (!CharacterScriptHelper::FindPlace(member).has_value())
        throw ScriptException(
            fmt::format("OpenSoloBattleEntry: the chosen member {} stands at no place of the party", member));
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    if (manager == nullptr)
        throw ScriptException("OpenSoloBattleEntry: no event manager keeps the solo battle's return event");
    if (manager->HasPendingEvent())
        throw ScriptException(
            "OpenSoloBattleEntry: an event is already pending; the solo battle's return "
            "event cannot wait beside it");
    // SoloMember comes first because it empties the formation and puts the member back at place 2.
    // PrepareChosenMember then looks for the member's place and heals it there.
    SoloMember(member);
    PrepareChosenMember();
    SharedSet(kStashMarkIndex, kSoloStashMark);
    const auto& events = Data().SoloBattleEvents;
    // The event to run after the battle depends on the chosen entry's record: the final one has
    // its own event, the rest share the first.
    manager->SetPendingEvent(SharedGet(kSoloRecordIndex) == kFinalSoloEntryRecord ? events[1] : events[0]);
    manager->SetSoloMode(kSoloMode);
    // Started last, when the stash mark, return event and solo mode are already set. The chosen
    // entry goes along as the encounter's start value.
    host->StartEncounter(encounterId, false, 0, 0, SharedGet(kSoloEntryIndex));
}

void EventCommands::SoloMember(std::int32_t instanceId) {
    // The place is checked before the stash. For an id that stands nowhere in the party nothing is
    // cleared, and only the event owner is renewed.
    const OwnedCharacter* character = CharacterScriptHelper::FindPlace(instanceId).has_value()
                                          ? CharacterLookup::Find(instanceId)
                                          : nullptr;
    if (character != nullptr) {
        const std::int32_t number = character->GetCharacterId();
        StashParty();
        // With a fixed place, the row is 1 whatever row the member had before. The field is not
        // notified and there is no healing at this point; StartSoloBattle heals through
        // PrepareChosenMember.
        JoinMember(number, kSoloPlace, kSoloRow, false, false, false);
    }
    // Afterwards, always, the events change hands.
    if (IFieldEventManager* manager = FieldEventSeams::Current().manager)
        manager->RenewEventOwner();
}

void EventCommands::PrepareChosenMember() {
    const std::int32_t member = SharedGet(kSoloMemberIndex);
    // Does nothing when no member is chosen or the chosen one has no place, so the call is
    // harmless outside a solo battle.
    if (member == 0 || !CharacterScriptHelper::FindPlace(member).has_value())
        return;
    const OwnedCharacter* character = CharacterLookup::Find(member);
    if (character == nullptr)
        return;
    // This call takes the instance id and the next one the character number, which is why the
    // character was looked up.
    PartyScriptHelper::RemoveCondition(member, 0, nullptr);
    RecoverMember(character->GetCharacterId());
}

std::int32_t EventCommands::RestoreStashedParty(ScriptContext& /*context*/) {
    // The location record always stands beside the formation here, so the restore cannot fail after it
    // changed the party.
    FieldLocationState& location = FieldLocationState::Instance();
    const std::int32_t places = ConfigManager::GetPartyLimit();
    // Taken before the loop clears and refills the places, as the rows of all places but place 2
    // come from these entries.
    const FormationPlaces copies = UserDataManager::Instance().GetPartyEntries();
    PartyFacade& party = PartyFacade::Instance();
    for (std::int32_t i = 0; i < places; ++i) {
        // Cleared before the stash is read, so a place that is skipped below ends up free. This is
        // also what removes the solo member from place 2.
        party.ClearActiveEntry(i);
        const std::int32_t number = StashGet(i);
        if (number == 0)
            continue;
        const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number);
        // A character no longer owned costs only its own place: a warning is written and the rest
        // of the party is still restored.
        if (!id) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("Party stash: no owned character has the number {}; place {} stays free", number,
                            i));
            continue;
        }
        const auto place = static_cast<std::size_t>(i);
        // With a party limit of 4, place 2 takes its row from map integer 4, while place 1 takes
        // it from its own entry, or row 1 if there is no entry.
        const std::int32_t row = place == kStashedRowPlace ? StashGet(places)
                                 : place < copies.size() && copies[place] != nullptr
                                     ? copies[place]->GetPlacement()
                                     : 1;
        party.SetActiveEntry(i, *id, row);
    }
    // Restored after the places are filled again, so the slot points into the complete formation.
    location.SetLeaderSlot(StashGet(places + 1));
    NotifyPartyChanged();
    // Back to 0, as the stash is no longer in force. The numbers in the map integers are left
    // there, so a second restore would apply them again.
    StashVariables().Set(ScriptVariableKind::VInt, kStashMarkIndex, 0);
    return 0;
}

std::int32_t EventCommands::WaitVariableMilliseconds(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        // Turns milliseconds into seconds; dividing by 1000.0 keeps the fraction, so 1500 gives
        // 1.5. The duration is fixed here, and later changes to the variable do not affect a wait
        // already under way.
        context.SetFloat(kWaitDurationRegister,
                         static_cast<double>(StashGet(kWaitMillisecondsIndex)) / 1000.0);
        context.SetFloat(kWaitStartRegister, context.Timing.StartTime);
        return 1;
    }
    // Timing.StartTime is read anew on every call and serves as the current time, while the
    // register keeps its value from the first frame.
    const double elapsed = context.Timing.StartTime - context.GetFloat(kWaitStartRegister);
    // The first frame has already returned 1, so even a duration of 0 ends on the second call at
    // the earliest.
    return elapsed >= context.GetFloat(kWaitDurationRegister) ? 0 : 1;
}

std::int32_t EventCommands::ShowWeightedRandomMessage(ScriptContext& context) {
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    ObjectGroupRegistry& groups = ObjectGroupRegistry::Instance();
    if (context.IsFirstFrame()) {
        std::vector<std::string> keys;
        std::vector<int> weights;
        // Keys and weights are filled side by side, so the index picked from the weights is also
        // the index of the message key.
        for (const auto& [key, weight] : Data().TextValueTable) {
            keys.push_back(key);
            weights.push_back(weight);
        }
        const int pick = RandomUtil::PickWeighted(weights);
        // No texts in the content: nothing to show.
        if (pick < 0)
            return 0;
        presenter.Show(keys[static_cast<std::size_t>(pick)], 0, 1, true, 0, false, 0, 0.0f);
        // Changes the object groups while the message is up; the end of the command applies the
        // closing category's mask. Both calls are needed, or the groups would stay in the state
        // set here.
        groups.SetMask(MainSceneSetController::GetCategoryMask(MessageScriptCommands::kOpenCategoryState),
                       false);
        return 1;
    }
    // Waits until the window is no longer open; only then is the presenter closed and the mask
    // switched.
    if (presenter.IsOpen())
        return 1;
    presenter.Close();
    groups.SetMask(MainSceneSetController::GetCategoryMask(MessageScriptCommands::kCloseCategoryState),
                   false);
    return 0;
}

std::int32_t EventCommands::ShowTimedBanner(ScriptContext& context) {
    // The banner draws on the popup text overlay of the UI scene; without it the banner could never end.
    if (!TextPanelOverlay::HasInstance())
        throw ScriptException(
            "ShowTimedBanner: the UI scene has no popup text overlay to show the banner on");
    PopupTextFacade& banner = PopupTextFacade::Instance();
    if (context.IsFirstFrame()) {
        banner.Show(Data().TimedBannerKey, kBannerColour, kBannerFontSize, kBannerFadeSeconds,
                    kBannerFadeSeconds, kBannerHoldSeconds, false, 0.0f, 0.0f);
        context.SetFloat(kBannerStartRegister, context.Timing.StartTime);
        // The blend starts at 0 and then follows the envelope curve frame by frame.
        ScreenEffect::SetBlend(0.0f);
        return 1;
    }
    const double elapsed = context.Timing.StartTime - context.GetFloat(kBannerStartRegister);
    // The curve is evaluated only up to its last key. If the banner stays longer than that, the
    // blend keeps its last value until the end.
    if (elapsed <= EnvelopeKeys().back().x)
        ScreenEffect::SetBlend(static_cast<float>(EnvelopeCurve().Evaluate(elapsed)));
    if (banner.IsShowing())
        return 1;
    banner.Close();
    // Sets the blend to full whatever value the curve reached, so a banner that ends early does
    // not leave the screen partly blended.
    ScreenEffect::SetBlend(1.0f);
    return 0;
}

std::int32_t EventCommands::SwitchFieldSceneSet(ScriptContext& /*context*/) {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    // The cast gives null both when there is no current scene set and when it is of another kind,
    // so one check covers both and the message tells them apart.
    const auto field = std::dynamic_pointer_cast<FieldSceneSetController>(current);
    if (field == nullptr)
        throw ScriptException(
            fmt::format("SwitchFieldSceneSet: the current scene set is {}, not the field's scene set "
                        "(MainSceneSetController)",
                        current != nullptr ? ClassNameOf(*current) : std::string("none")));
    field->SwitchSceneSet();
    return 0;
}

std::int32_t EventCommands::StopLoopingSounds(ScriptContext& /*context*/) {
    SoundManager::StopLoopingPlaybacks();
    return 0;
}

// Only commands a script may call are listed. StashParty, SoloMember, PrepareChosenMember and
// StartSoloBattle are steps of the solo battle and get no script name here.
void EventCommands::RegisterPartyStashCommands(CommandTable& table) {
    Register(table, "OpenSoloBattleEntry", &OpenSoloBattleEntry);
    Register(table, "OpenItemStorage", &OpenItemStorage);
    Register(table, "OpenShop", &OpenShop);
    Register(table, "OpenSavePoint", &OpenSavePoint);
    Register(table, "OpenMapScreen", &OpenMapScreen);
    Register(table, "RestoreStashedParty", &RestoreStashedParty);
    Register(table, "WaitVariableMilliseconds", &WaitVariableMilliseconds);
    Register(table, "ShowWeightedRandomMessage", &ShowWeightedRandomMessage);
    Register(table, "ShowTimedBanner", &ShowTimedBanner);
    Register(table, "SwitchFieldSceneSet", &SwitchFieldSceneSet);
    Register(table, "StopLoopingSounds", &StopLoopingSounds);
}

}  // namespace game
