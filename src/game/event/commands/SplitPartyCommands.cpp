#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/events/StoredLocationList.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The shared integers of a split: the controlled group and the number of groups; the map integer of the
// group a preview shows (-1 for none).
constexpr std::int32_t kControlledGroupIndex = 4;
constexpr std::int32_t kSplitGroupCountIndex = 5;
constexpr std::int32_t kPreviewGroupIndex = 0;
constexpr std::int32_t kNoPreview = -1;
// The actors: the player anchor, the first party member's and group 0's proxy (group p's is p lower).
constexpr std::int32_t kAnchorId = 0;
constexpr std::int32_t kFirstMemberId = -1001;
constexpr std::int32_t kSplitFirstProxyId = -1030;
// The proxies of a split face down (flag 4); group 0's is parked far below the map.
constexpr std::int32_t kDownFacing = 4;
const eng::Vector3 kParkedProxy{0.0f, -1000.0f, 0.0f};
// A switch to another map arrives at entrance 1 facing as the map says, and ends the event with end kind 1.
constexpr std::int32_t kArrivalEntrance = 1;
constexpr std::int32_t kMapChangeEndKind = 1;
// The preview pans over this many seconds; its registers: the start time, then the from and to places.
constexpr double kPreviewSeconds = 1.4;
constexpr int kPreviewStartRegister = 0;
constexpr int kFromX = 0, kFromY = 1, kToX = 2, kToY = 3;

ScriptVariables& Variables() {
    return ScriptVariables::Instance();
}

std::int32_t Shared(std::int32_t index) {
    return Variables().Get(ScriptVariableKind::VInt, index);
}

IEventObjectProvider& Field(const char* command) {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    if (objects == nullptr)
        throw ScriptException(fmt::format("{}: the field has no actors to move the party groups", command));
    return *objects;
}

// The actor by script id; a ScriptException naming the id when the field has none.
eng::GameObject& ActorOrThrow(IEventObjectProvider& field, std::int32_t id) {
    eng::GameObject* actor = field.GetObject(id);
    if (actor == nullptr)
        throw ScriptException(fmt::format("The field has no actor with the script id {}", id));
    return *actor;
}

eng::GameObject& PlayerOrThrow(IEventObjectProvider& field) {
    eng::GameObject* player = field.GetPlayerObject();
    if (player == nullptr)
        throw ScriptException("The field has no player actor");
    return *player;
}

std::int32_t ProxyId(std::int32_t group) {
    return kSplitFirstProxyId - group;
}

eng::Vector3 LocalPosition(const eng::GameObject& actor) {
    return actor.transform()->localPosition();
}

void SetLocalPosition(eng::GameObject& actor, const eng::Vector3& position) {
    actor.transform()->set_localPosition(position);
}

// The target takes over the source's pose at the position: the place, then the source's facing, then the
// source's current motion. An actor without a field actor body only moves.
void TakePose(eng::GameObject& target, const eng::GameObject& source, const eng::Vector3& position) {
    SetLocalPosition(target, position);
    auto* to = target.GetComponent<FieldActor>();
    const auto* from = source.GetComponent<FieldActor>();
    if (to == nullptr || from == nullptr)
        return;
    const eng::Vector3 facing = from->GetFacing();
    to->SetFacing(eng::Vector2{facing.x, facing.y}, false);
    if (const auto* visual = source.GetComponent<FieldActorVisual>())
        to->PlayMotion(visual->GetCurrentMotionName(), std::nullopt, -1.0f);
}

// The target takes the source's place: position, display layer, facing and motion.
void TakeOverPlace(eng::GameObject& target, const eng::GameObject& source) {
    TakePose(target, source, LocalPosition(source));
    target.set_layer(source.layer());
}

// The formation becomes the active one, with its leader slot, and the field shows the party again.
void LoadGroupFormation(std::int32_t group) {
    PartyFacade::Instance().LoadFormation(group);
    UserDataManager::Instance().SetActiveFormationId(group);
    FieldLocationState::Instance().SelectSetLeader(group);
    EventCommands::NotifyPartyChanged();
}

std::int32_t NextGroup(std::int32_t current) {
    const std::int32_t next = current + 1;
    return next == Shared(kSplitGroupCountIndex) ? 0 : next;
}

// A split's fixed row: its proxies by tile, the extra step, its group count and map.
struct SplitRow {
    std::vector<std::array<std::int32_t, 3>> proxies;  // id, tile x, tile y
    std::int32_t groups;
    std::int32_t mapId;
    bool twoGroupStep;
};

std::int32_t RunSplit(const SplitRow& row, const char* command) {
    IEventObjectProvider& field = Field(command);
    // The tile positions first, then the proxies.
    std::vector<eng::Vector3> positions;
    for (const auto& proxy : row.proxies)
        positions.push_back(field.TileToPosition(proxy[1], proxy[2]));
    for (std::size_t i = 0; i < row.proxies.size(); ++i)
        field.PlaceProxy(row.proxies[i][0], positions[i], kDownFacing, false);
    field.PlaceProxy(ProxyId(0), kParkedProxy, 0, false);
    if (row.twoGroupStep) {
        field.Hide(ProxyId(0), 0.0f);
        if (auto* second = ActorOrThrow(field, ProxyId(1)).GetComponent<FieldActor>())
            second->PlayMotion(EventCommands::Data().SplitMotionName, std::nullopt, 0.0f);
    } else {
        field.Hide(kAnchorId, 0.0f);
    }
    Variables().Set(ScriptVariableKind::VInt, kControlledGroupIndex, 0);
    Variables().Set(ScriptVariableKind::VInt, kSplitGroupCountIndex, row.groups);
    EventCommands::SetPartyMapVariable(row.mapId, -1);
    return 0;
}

}  // namespace

float EventCommands::EaseInOutQuad(float t) {
    if (t < 0.5f)
        return 2.0f * t * t;
    const float rest = 2.0f - 2.0f * t;
    return 1.0f - rest * rest / 2.0f;
}

void EventCommands::SetPartyMapVariable(std::int32_t mapId, std::int32_t group) {
    const auto& table = Data().IdTableB;
    if (group == -1) {
        for (const std::int32_t index : table)
            Variables().Set(ScriptVariableKind::VInt, index, mapId);
        return;
    }
    if (group < 0 || group >= static_cast<std::int32_t>(table.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("The party group {} is outside the group map table of {}", group, table.size()));
    Variables().Set(ScriptVariableKind::VInt, table[static_cast<std::size_t>(group)], mapId);
}

std::int32_t EventCommands::GetPartyMapVariable(std::int32_t group) {
    const auto& table = Data().IdTableB;
    if (group < 0 || group >= static_cast<std::int32_t>(table.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("The party group {} is outside the group map table of {}", group, table.size()));
    return Variables().Get(ScriptVariableKind::VInt, table[static_cast<std::size_t>(group)]);
}

void EventCommands::ActivateParty(std::int32_t group) {
    // The group's proxy and the anchor are found before the party changes.
    IEventObjectProvider& field = Field("ActivateParty");
    eng::GameObject& proxy = ActorOrThrow(field, ProxyId(group));
    eng::GameObject& anchor = ActorOrThrow(field, kAnchorId);
    LoadGroupFormation(group);
    const std::int32_t leaderId = EventCommandSeams::Current().LeaderObjectId();
    eng::GameObject& leader = ActorOrThrow(field, leaderId);
    const eng::Vector3 position = LocalPosition(proxy);
    TakePose(leader, proxy, position);
    SetLocalPosition(anchor, position);
    leader.set_layer(proxy.layer());
    field.Show(leaderId, 0.0f);
    field.Hide(ProxyId(group), 0.0f);
    field.SnapViewTo(position);
    field.RefreshActorB(leader);
    Variables().Set(ScriptVariableKind::VInt, kControlledGroupIndex, group);
}

std::int32_t EventCommands::SwitchToNextParty(ScriptContext& /*context*/) {
    const std::int32_t current = Shared(kControlledGroupIndex);
    const std::int32_t next = NextGroup(current);
    // The map the party stands on: the map view's current location, as a map change request names it. The
    // location state's map id is written only at a new game and when the field stores its location for a
    // save, so after any map change it still names the map the party left; it answers only without a view.
    std::int32_t here = 0;
    if (IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider())
        here = view->GetCurrentLocation().mapId;
    if (here == 0)
        here = FieldLocationState::Instance().location.mapId;
    if (here == 0)
        throw ScriptException("SwitchToNextParty: the field location holds no map id");
    const std::int32_t there = GetPartyMapVariable(next);
    IEventObjectProvider& field = Field("SwitchToNextParty");
    eng::GameObject& leader = ActorOrThrow(field, EventCommandSeams::Current().LeaderObjectId());
    eng::GameObject& left = ActorOrThrow(field, ProxyId(current));
    // The group left waits where the player stands: at the leader's actor once a switch has shown it on the
    // map, and at the player's own actor while the party's actors are hidden out of the map (as they are when
    // an event starts): the hidden leader's place would park the group far off the map, and the switch back
    // would take the party there.
    const eng::GameObject* player = field.GetPlayerObject();
    const eng::Vector3 position = LocalPosition(leader.activeSelf() || player == nullptr ? leader : *player);
    field.PlaceProxy(ProxyId(current), position, kDownFacing, true);
    SetPartyMapVariable(here, current);
    TakePose(left, leader, position);
    if (there == here) {
        field.Show(ProxyId(current), 0.0f);
        field.RefreshActorA(left);
        ActivateParty(next);
        return 0;
    }
    // Another map: the arrival event finishes the switch there; the controlled group stays the one left.
    FieldEventHost* host = EventCommandSeams::Current().FieldHost();
    if (host == nullptr)
        throw ScriptException("SwitchToNextParty: no field takes the map change");
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    if (manager == nullptr)
        throw ScriptException("SwitchToNextParty: no event manager keeps the arrival event");
    manager->SetPendingEvent(Data().PartyArrivalEvent);
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestination(there, kArrivalEntrance, 0);
    host->RequestMapChange(request, false, 0);
    EventCommandSeams::Current().SetEndKind(kMapChangeEndKind);
    return 2;
}

std::int32_t EventCommands::SwitchToNextPartyOnMap(ScriptContext& /*context*/) {
    ActivateParty(NextGroup(Shared(kControlledGroupIndex)));
    return 0;
}

std::int32_t EventCommands::PreviewSelectedParty(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        const std::int32_t selected = Variables().Get(ScriptVariableKind::VMapInt, kPreviewGroupIndex);
        if (selected == kNoPreview)
            return 0;
        const std::int32_t current = Shared(kControlledGroupIndex);
        PartyFacade::Instance().LoadFormation(selected);
        UserDataManager::Instance().SetActiveFormationId(selected);
        FieldLocationState::Instance().SelectSetLeader(selected);
        IEventObjectProvider& field = Field("PreviewSelectedParty");
        eng::GameObject& player = PlayerOrThrow(field);
        const eng::GameObject& target = ActorOrThrow(field, ProxyId(selected));
        eng::GameObject& standIn = ActorOrThrow(field, ProxyId(current));
        context.SetFloat(kPreviewStartRegister, eng::Time::timeAsDouble());
        const eng::Vector3 from = LocalPosition(player);
        const eng::Vector3 to = LocalPosition(target);
        context.SetInt(kFromX, static_cast<std::int32_t>(from.x));
        context.SetInt(kFromY, static_cast<std::int32_t>(from.y));
        context.SetInt(kToX, static_cast<std::int32_t>(to.x));
        context.SetInt(kToY, static_cast<std::int32_t>(to.y));
        TakeOverPlace(standIn, player);
    }
    IEventObjectProvider& field = Field("PreviewSelectedParty");
    eng::GameObject& anchor = ActorOrThrow(field, kAnchorId);
    const double t = (eng::Time::timeAsDouble() - context.GetFloat(kPreviewStartRegister)) / kPreviewSeconds;
    const float w = t >= 1.0 ? 1.0f : EaseInOutQuad(static_cast<float>(t));
    const float x = eng::Mathf::Lerp(static_cast<float>(context.GetInt(kFromX)),
                                     static_cast<float>(context.GetInt(kToX)), w);
    const float y = eng::Mathf::Lerp(static_cast<float>(context.GetInt(kFromY)),
                                     static_cast<float>(context.GetInt(kToY)), w);
    SetLocalPosition(anchor, eng::Vector3{x, y, LocalPosition(anchor).z});
    return w == 1.0f ? 0 : 1;
}

std::int32_t EventCommands::ReturnToCurrentParty(ScriptContext& /*context*/) {
    const std::int32_t current = Shared(kControlledGroupIndex);
    const std::int32_t selected = Variables().Get(ScriptVariableKind::VMapInt, kPreviewGroupIndex);
    IEventObjectProvider& field = Field("ReturnToCurrentParty");
    eng::GameObject& player = PlayerOrThrow(field);
    eng::GameObject& standIn = ActorOrThrow(field, ProxyId(current));
    const std::int32_t places = ConfigManager::GetPartyLimit();
    for (std::int32_t k = 0; k < places; ++k) {
        eng::GameObject* member = field.GetObject(kFirstMemberId - k);
        if (member == nullptr)
            continue;
        if (selected != kNoPreview)
            TakeOverPlace(*member, standIn);
        field.Hide(kFirstMemberId - k, 0.0f);
    }
    LoadGroupFormation(current);
    if (selected != kNoPreview) {
        TakeOverPlace(player, standIn);
        eng::GameObject& anchor = ActorOrThrow(field, kAnchorId);
        anchor.set_layer(player.layer());
        SetLocalPosition(anchor, LocalPosition(player));
    }
    // The player actor shows at once.
    player.SetActive(true);
    if (auto* actor = player.GetComponent<FieldActor>())
        actor->ApplyAlpha(1.0f);
    return 0;
}

std::int32_t EventCommands::SplitPartiesA(ScriptContext& /*context*/) {
    return RunSplit({{{ProxyId(1), 12, 13}, {ProxyId(2), 14, 13}}, 3, 318, false}, "SplitPartiesA");
}

std::int32_t EventCommands::SplitPartiesB(ScriptContext& /*context*/) {
    return RunSplit({{{ProxyId(1), 18, 9}, {ProxyId(2), 22, 9}}, 3, 19, false}, "SplitPartiesB");
}

std::int32_t EventCommands::SplitPartiesC(ScriptContext& /*context*/) {
    return RunSplit({{{ProxyId(1), 12, 6}}, 2, 497, true}, "SplitPartiesC");
}

std::int32_t EventCommands::SplitPartiesD(ScriptContext& /*context*/) {
    return RunSplit({{{ProxyId(1), 43, 21}, {ProxyId(2), 56, 22}}, 3, 542, false}, "SplitPartiesD");
}

std::int32_t EventCommands::RunPartyMapEvent(ScriptContext& /*context*/) {
    const std::int32_t mapId = GetPartyMapVariable(Shared(kControlledGroupIndex));
    const MapRecord* map = RecordLookup::Find<MapRecord>(mapId);
    if (map == nullptr)
        throw ScriptException(fmt::format("RunPartyMapEvent: no map record has the id {}", mapId));
    // Lower case by ASCII rules, whatever the machine's language.
    std::string name = map->GetNameKey();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    name = Data().PartyMapEventPrefix + name;
    // A map without that event: nothing happens and the script goes on.
    EventCommandSeams::Current().CallEvent(name, true, false);
    return 0;
}

void EventCommands::RegisterSplitPartyCommands(CommandTable& table) {
    Register(table, "SwitchToNextParty", &SwitchToNextParty);
    Register(table, "SwitchToNextPartyOnMap", &SwitchToNextPartyOnMap);
    Register(table, "PreviewSelectedParty", &PreviewSelectedParty);
    Register(table, "ReturnToCurrentParty", &ReturnToCurrentParty);
    Register(table, "SplitPartiesA", &SplitPartiesA);
    Register(table, "SplitPartiesB", &SplitPartiesB);
    Register(table, "SplitPartiesC", &SplitPartiesC);
    Register(table, "SplitPartiesD", &SplitPartiesD);
    Register(table, "RunPartyMapEvent", &RunPartyMapEvent);
}

}  // namespace game
