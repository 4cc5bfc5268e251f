// The small field cues: nine objects scattered around a random spot away from the player on the wrapping
// map, the carried object, the values handed to the map view's object registry, the player's timed tint and
// the battle state checked against the party's marks.
#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/FieldCommandAccess.h"
#include "game/event/interpreter/BattleScriptRoles.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr std::int32_t kMapTiles = 256;
// Half the map's width, so a roll can reach about as far as the wrapping map allows in either
// direction.
constexpr std::int32_t kScatterRange = 128;
// Tiles up to two away on both axes count as near, a block of 5 by 5 around the player.
constexpr std::int32_t kCentreReach = 2;
constexpr std::size_t kScatterCount = 9;
constexpr std::int32_t kCarriedObjectId = 254;
// Has to equal the number of colours TintPalette returns, because it bounds the index into that
// array.
constexpr std::int32_t kPaletteSize = 6;
constexpr double kTintSeconds = 2.1;
constexpr std::int32_t kTintStartRegister = 0;
constexpr std::int32_t kPaletteIndex = 0;
constexpr std::int32_t kStateLocalIndex = 0;
constexpr std::int32_t kCountRegister = 0;
constexpr std::int32_t kAllMarkedState = 2;
constexpr float kGreyLevel = 24.0f / 255.0f;

// Once into [0, 256): the offsets reach at most one map width past either edge.
std::int32_t WrapOnce(std::int32_t tile) {
    // One correction is enough for the sums made here: 250 + 100 + 3 = 353 becomes 97, and 5 - 100
    // = -95 becomes 161. A value further out than one map width would stay outside the range.
    if (tile < 0)
        return tile + kMapTiles;
    if (tile >= kMapTiles)
        return tile - kMapTiles;
    return tile;
}

std::int32_t RollAxis(std::int32_t n) {
    return eng::Random::Range(-n, n);
}

// Both axes must be within reach: (2, -2) is near, while (3, 0) is not, since one distant axis is
// enough.
bool NearCentre(std::int32_t dx, std::int32_t dy) {
    return dx >= -kCentreReach && dx <= kCentreReach && dy >= -kCentreReach && dy <= kCentreReach;
}

// Looks the player up on every call, so a tint lasting many frames holds no pointer to an actor
// that may have left the map. A missing actor and an object of another kind raise different
// exceptions, each naming the command.
void ForEachPlayerMaterial(const char* command, const FieldActor::MaterialAction& action) {
    eng::GameObject* object = FieldCommandAccess::RequireObjects(command).GetPlayerObject();
    if (object == nullptr)
        throw eng::NullReferenceException(std::string(command) + ": the player's actor is not on the map");
    auto* player = object->GetComponent<FieldPlayerActor>();
    if (player == nullptr)
        throw eng::InvalidCastException(std::string(command) + ": the player's actor is no player actor");
    player->ForEachMaterial(action);
}

// A formation member carries the mark when one of its conditions disables it.
bool CarriesMark(std::int32_t instanceId) {
    // A member who cannot be found or has no parameters counts as unmarked, so
    // CountMembersWithoutMark includes them in its count.
    const OwnedCharacter* character = CharacterLookup::Find(instanceId);
    return character != nullptr && character->GetParameters() != nullptr &&
           ConditionRules::IsDisabled(*character->GetParameters());
}

}  // namespace

// Takes the offset in and out: one that is already far enough is kept, and a near one is rolled
// again on both axes until it is not. n has to be greater than the reach of 2, otherwise no roll
// could ever end the loop.
void EventCommands::RollOffsetAwayFromCentre(std::int32_t n, std::int32_t& dx, std::int32_t& dy) {
    while (NearCentre(dx, dy)) {
        dx = RollAxis(n);
        dy = RollAxis(n);
    }
}

// Moves the nine objects as a group: one random offset is shared by them, and the table adds each
// object's own place, so the formation keeps its shape wherever it lands. The distance test
// applies to the group's centre and not to the single objects.
std::int32_t EventCommands::ScatterObjectsAroundPlayer(ScriptContext&) {
    constexpr const char* kCommand = "ScatterObjectsAroundPlayer";
    IEventObjectProvider& objects = FieldCommandAccess::RequireObjects(kCommand);
    IEventScriptProvider& view = FieldCommandAccess::RequireView(kCommand);
    std::int32_t dx = RollAxis(kScatterRange);
    std::int32_t dy = RollAxis(kScatterRange);
    RollOffsetAwayFromCentre(kScatterRange, dx, dy);
    eng::GameObject* player = objects.GetPlayerObject();
    if (player == nullptr)
        throw eng::NullReferenceException(std::string(kCommand) + ": the player's actor is not on the map");
    const eng::Vector3 tile = view.ConvertScriptTile(player->transform()->localPosition());
    // The id table needs nine entries and the offset table eighteen: first the nine x offsets,
    // then the nine y offsets. Object 2 uses offsets 2 and 11.
    const auto& ids = Data().IdTableC;
    const auto& offsets = Data().IdTableD;
    for (std::size_t i = 0; i < kScatterCount; ++i) {
        // The player's tile, the shared roll and the object's own offset are added up first and
        // wrapped once at the end, so a group that crosses the map's edge continues on the
        // opposite side.
        const std::int32_t x = WrapOnce(dx + static_cast<std::int32_t>(tile.x) + offsets[i]);
        const std::int32_t y = WrapOnce(dy + static_cast<std::int32_t>(tile.y) + offsets[i + kScatterCount]);
        const eng::Vector3 at = objects.TileToPosition(x, y);
        eng::GameObject* object = objects.GetObject(ids[i]);
        // The objects are handled in turn, so those before a missing one have already been moved
        // and shown when this throws.
        if (object == nullptr)
            throw eng::NullReferenceException(
                fmt::format("{}: map object {} is not on the map", kCommand, ids[i]));
        eng::Transform* transform = object->transform();
        // Only x and y come from the tile; the object keeps its own z.
        transform->set_localPosition(eng::Vector3{at.x, at.y, transform->localPosition().z});
        objects.Show(ids[i], 0.0f);
    }
    return 0;
}

std::int32_t EventCommands::AttachCarriedObject(ScriptContext&) {
    constexpr const char* kCommand = "AttachCarriedObject";
    IEventObjectProvider& objects = FieldCommandAccess::RequireObjects(kCommand);
    FieldActor& player =
        FieldCommandAccess::RequireActor(kCommand, objects.GetPlayerObject(), "the player's actor");
    // The player's actor is passed first and the carried object second. Both are required before
    // the attachment is made, so a missing one leaves the visuals as they were.
    FieldActor::AttachVisualTo(player, FieldCommandAccess::RequireActor(
                                           kCommand, objects.GetObject(kCarriedObjectId), "map object 254"));
    return 0;
}

std::int32_t EventCommands::DetachCarriedObject(ScriptContext&) {
    constexpr const char* kCommand = "DetachCarriedObject";
    // Undoes AttachCarriedObject and needs only the carried object, not the player.
    FieldActor::RestoreVisualParent(FieldCommandAccess::RequireActor(
        kCommand, FieldCommandAccess::RequireObjects(kCommand).GetObject(kCarriedObjectId),
        "map object 254"));
    return 0;
}

std::int32_t EventCommands::SetObjectParameter32(ScriptContext&) {
    FieldCommandAccess::RequireView("SetObjectParameter32").SetObjectParameter(32);
    return 0;
}

std::int32_t EventCommands::SetObjectParameter64(ScriptContext&) {
    FieldCommandAccess::RequireView("SetObjectParameter64").SetObjectParameter(64);
    return 0;
}

std::int32_t EventCommands::ResetFieldObjectQuery(ScriptContext&) {
    IEventScriptProvider& view = FieldCommandAccess::RequireView("ResetFieldObjectQuery");
    view.ResetObjectQuery();
    view.SetObjectQueryFlag(false);
    return 0;
}

// The position in this array is the number a script stores: 0 blue, 1 yellow, 2 light green, 3
// red, 4 white, 5 magenta. Reordering the entries changes the colour existing scripts get.
std::array<eng::Color, 6> EventCommands::TintPalette() {
    constexpr float kLightGreen = 91.0f / 255.0f;
    return {eng::Color{0.0f, 0.0f, 1.0f, 1.0f},
            eng::Color{1.0f, 1.0f, 0.0f, 1.0f},
            eng::Color{kLightGreen, 1.0f, kLightGreen, 1.0f},
            eng::Color{1.0f, 0.0f, 0.0f, 1.0f},
            eng::Color{1.0f, 1.0f, 1.0f, 1.0f},
            eng::Color{1.0f, 0.0f, 1.0f, 1.0f}};
}

// Runs over several frames. With index 3 the first frame sets the red colour and amount 0 and
// returns 1; at 1.05 seconds the amount is 1.05 / 2.1 = 0.5; from 2.1 seconds on it returns 0. An
// index of 6 or more instead resets the materials and ends in the same frame.
std::int32_t EventCommands::FlashPlayerTint(ScriptContext& context) {
    constexpr const char* kCommand = "FlashPlayerTint";
    // The table is read by position: the shader keyword, the base colour, the tint colour and the
    // amount, so it needs at least four names in that order.
    const auto& names = Data().TintProperties;
    const std::string& keyword = names[0];
    const std::string& baseName = names[1];
    const std::string& colourName = names[2];
    const std::string& amountName = names[3];
    if (context.IsFirstFrame()) {
        const std::int32_t index =
            ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, kPaletteIndex);
        if (index < 0)
            throw eng::IndexOutOfRangeException(fmt::format(
                "{}: the palette index {} is negative (0 to 5 tint, 6 or more resets)", kCommand, index));
        if (index >= kPaletteSize) {
            const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
            ForEachPlayerMaterial(kCommand, [&](eng::Material* material, std::int32_t) {
                material->DisableKeyword(keyword);
                material->SetColor(baseName, white);
                material->SetColor(colourName, white);
                material->SetFloat(amountName, 1.0f);
            });
            return 0;
        }
        const eng::Color colour = TintPalette()[static_cast<std::size_t>(index)];
        const eng::Color grey{kGreyLevel, kGreyLevel, kGreyLevel, 1.0f};
        ForEachPlayerMaterial(kCommand, [&](eng::Material* material, std::int32_t) {
            material->EnableKeyword(keyword);
            material->SetColor(baseName, grey);
            material->SetColor(colourName, colour);
            material->SetFloat(amountName, 0.0f);
        });
        // The start time is kept in the context's float register, because locals are gone by the
        // next frame. Later frames measure from it, so the tint's length does not depend on the
        // frame rate.
        context.SetFloat(kTintStartRegister, eng::Time::timeAsDouble());
        return 1;
    }
    const double elapsed = eng::Time::timeAsDouble() - context.GetFloat(kTintStartRegister);
    // Ending leaves the keyword and colours on the materials; running the command with an index of
    // 6 or more takes them off.
    if (elapsed >= kTintSeconds)
        return 0;
    const auto amount = static_cast<float>(elapsed / kTintSeconds);
    ForEachPlayerMaterial(
        kCommand, [&](eng::Material* material, std::int32_t) { material->SetFloat(amountName, amount); });
    return 1;
}

std::int32_t EventCommands::CountMembersWithoutMark(ScriptContext& context) {
    IBattleScriptHost* host = EventCommandSeams::Current().BattleHost();
    if (host == nullptr)
        throw ScriptException("CountMembersWithoutMark: the battle state needs a battle, and none runs");
    std::int32_t state = host->GetState();
    // Only states 4 and 6 are checked against the party; any other state goes to the script
    // unchanged.
    if (state == 4 || state == 6) {
        // Work registers may hold an earlier value, so the count starts from an explicit 0.
        context.SetInt(kCountRegister, 0);
        for (const auto& entry : UserDataManager::Instance().Formation()) {
            // Empty places in the formation are skipped, otherwise CarriesMark would find no
            // character for them and they would count as unmarked members.
            if (entry == nullptr || entry->GetCharacterId() == 0)
                continue;
            if (!CarriesMark(entry->GetCharacterId()))
                context.SetInt(kCountRegister, context.GetInt(kCountRegister) + 1);
        }
        // With three members in state 4, one unmarked member keeps the state at 4, while three
        // marked ones turn it into 2. A formation without members also gives 0 and so 2.
        if (context.GetInt(kCountRegister) == 0)
            state = kAllMarkedState;
    }
    // The script receives the state in local variable 0, not the count, which stays in the work
    // register.
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, kStateLocalIndex, state);
    return 0;
}

// The names are what scripts call the commands by. RollOffsetAwayFromCentre and TintPalette are
// helpers with other signatures and are not entered.
void EventCommands::RegisterObjectTintCommands(CommandTable& table) {
    Register(table, "ScatterObjectsAroundPlayer", &ScatterObjectsAroundPlayer);
    Register(table, "AttachCarriedObject", &AttachCarriedObject);
    Register(table, "DetachCarriedObject", &DetachCarriedObject);
    Register(table, "SetObjectParameter32", &SetObjectParameter32);
    Register(table, "SetObjectParameter64", &SetObjectParameter64);
    Register(table, "ResetFieldObjectQuery", &ResetFieldObjectQuery);
    Register(table, "FlashPlayerTint", &FlashPlayerTint);
    Register(table, "CountMembersWithoutMark", &CountMembersWithoutMark);
}

}  // namespace game
