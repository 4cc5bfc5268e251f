/*
 * Supplies the operations that object script commands share: finding the actor and the map,
 * converting between world and tile positions, choosing walk targets and layers, and turning
 * low-level errors into script errors. A command gets its ObjectScriptContext from ObjectContext,
 * then its actor from BoundActor, and works out a tile with the target and layer helpers.
 * Providers come from EventCommandSeams::Current() at each call, so nothing about the field is
 * cached here. Guard in the header runs a command body and hands whatever it throws to
 * RethrowGuarded, so the exception type a helper picks decides whether the error is rewrapped or
 * passes through.
 */
#include "game/event/interpreter/ObjectScriptCommands.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/RouteSearchException.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

float ReadAxisX(const eng::Vector3& v) {
    return v.x;
}
float ReadAxisY(const eng::Vector3& v) {
    return v.y;
}
eng::Vector3 WriteAxisX(eng::Vector3 v, float value) {
    v.x = value;
    return v;
}
eng::Vector3 WriteAxisY(eng::Vector3 v, float value) {
    v.y = value;
    return v;
}

const eng::Vector3& LocalPositionOf(const eng::Component& component) {
    return component.transform()->localPosition();
}

}  // namespace

// Picks the accessors once so that target code needs no branch per axis. With xFirst false,
// SetPrimary(v, 5) returns a copy of v with y = 5, and GetSecondary reads x.
RouteAxisOrder::RouteAxisOrder(bool xFirst)
    : GetPrimary(xFirst ? &ReadAxisX : &ReadAxisY),
      SetPrimary(xFirst ? &WriteAxisX : &WriteAxisY),
      GetSecondary(xFirst ? &ReadAxisY : &ReadAxisX),
      SetSecondary(xFirst ? &WriteAxisY : &WriteAxisX) {}

// Tile y grows downwards, so code 0 (up) is y -1; FacingVector's result has y up instead, and the
// two must not be mixed.
const std::array<eng::Vector3, 4> ObjectScriptCommands::DirectionVectors{
    eng::Vector3{0.0f, -1.0f, 0.0f}, eng::Vector3{1.0f, 0.0f, 0.0f}, eng::Vector3{0.0f, 1.0f, 0.0f},
    eng::Vector3{-1.0f, 0.0f, 0.0f}};

// The function-local static is built on first use, so registration during start-up finds a
// constructed table whatever order the source files initialise in.
EventScriptCommands::CommandTable& ObjectScriptCommands::Table() {
    static EventScriptCommands::CommandTable table;
    return table;
}

// --- shared operations ---

eng::GameObject& ObjectScriptCommands::GetFieldObject(std::int32_t id) {
    const EventCommandSeams& seams = EventCommandSeams::Current();
    // Only the lookup uses the resolved id; the warning below reports the id as the script gave
    // it, so a missing leader shows as -1001.
    const std::int32_t resolved = id == -1001 ? seams.LeaderObjectId() : id;
    IEventObjectProvider* provider = seams.ObjectProvider();
    eng::GameObject* object = provider != nullptr ? provider->GetObject(resolved) : nullptr;
    if (object == nullptr)
        throw ScriptWarningException(fmt::format("No field object has the id {} for the object script", id));
    return *object;
}

eng::Vector3 ObjectScriptCommands::GetDirectionVector(std::int32_t code) {
    // The check precedes the cast to size_t, where a negative code would become a huge index.
    if (code < 0 || code >= static_cast<std::int32_t>(DirectionVectors.size()))
        throw ScriptWarningException(
            fmt::format("The direction code {} is not one of the four directions: index {} is outside 0 to 3",
                        code, code));
    return DirectionVectors[static_cast<std::size_t>(code)];
}

std::optional<std::int32_t> ObjectScriptCommands::GetFinalFacing(std::int32_t code) {
    if (code < 0)
        return std::nullopt;
    // Unlike the warning for a bad direction code, this type is one that RethrowGuarded turns into
    // a ScriptException.
    if (code >= static_cast<std::int32_t>(FinalFacingCodes.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("The final-facing code {} is outside 0 to {}", code, FinalFacingCodes.size() - 1));
    return FinalFacingCodes[static_cast<std::size_t>(code)];
}

eng::Vector2 ObjectScriptCommands::FacingVector(std::int32_t facingCode) {
    return DirectionUtil::FlagsToVector(facingCode);
}

std::int32_t ObjectScriptCommands::ResolveLayerIndex(std::int32_t code, float currentZ) {
    if (code != 0) {
        if (code < 1 || code > static_cast<std::int32_t>(LayerIndexByCode.size()))
            throw eng::IndexOutOfRangeException(fmt::format("The layer code {} is outside 0 to 3", code));
        return LayerIndexByCode[static_cast<std::size_t>(code - 1)];
    }
    const std::int32_t layer =
        SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(std::trunc(currentZ)));
    // An actor on layer 12 (z 49) gives index 3 and is rejected, so code 0 works only for actors
    // on layers 9 to 11.
    const std::int32_t index = layer - 9;
    if (index < 0 || index >= static_cast<std::int32_t>(LayerIndexByCode.size()))
        throw ScriptException(
            fmt::format("The layer code {} keeps the actor's layer, but its z {} is not the drawing order of "
                        "layer 9, 10 or "
                        "11: layer index {} is outside 0 to 2",
                        code, currentZ, index));
    return LayerIndexByCode[static_cast<std::size_t>(index)];
}

// The caller's tile is changed too: its z holds the layer index afterwards. That index is resolved
// from the actor's z before the transform is overwritten, and a bad code throws before the actor
// has moved.
void ObjectScriptCommands::PlaceOnTile(FieldActor& actor, eng::Vector3& tile, std::int32_t code) {
    tile.z = static_cast<float>(ResolveLayerIndex(code, LocalPositionOf(actor).z));
    eng::GameObject* object = actor.gameObject();
    object->transform()->set_localPosition(TileToWorld(tile));
    if (code == 0)
        return;
    // Here code is 1 to 3, since ResolveLayerIndex has thrown for anything else; code 1 becomes
    // engine layer 9.
    object->set_layer(code + 8);
    // The refresh runs after both position and layer are set, so it sees the final state; without
    // a provider it is skipped rather than treated as an error.
    if (IEventObjectProvider* provider = EventCommandSeams::Current().ObjectProvider()) {
        provider->RefreshActorA(*object);
        provider->RefreshActorB(*object);
    }
}

std::optional<eng::Vector3> ObjectScriptCommands::TargetOnAxis(const FieldActor& actor,
                                                               std::int32_t coordinate, std::int32_t code,
                                                               const RouteAxisOrder& axes) {
    const eng::Vector3 tile = WorldToTile(LocalPositionOf(actor));
    eng::Vector3 target = axes.SetPrimary(tile, static_cast<float>(coordinate));
    // Compared while z is still the actor's own, so a request that changes only the layer gives no
    // target, and its layer code is then not checked. From tile (3, 5) with x first, coordinate 7
    // gives (7, 5) and coordinate 3 gives none.
    if (target == tile)
        return NoTarget();
    target.z = static_cast<float>(ResolveLayerIndex(code, LocalPositionOf(actor).z));
    return target;
}

// Lines the actor up with the other object along the primary axis only. With x first, an actor at
// (2, 5), the other at (6, 9) and offset -1, beside is (6, 5) and the target (5, 5).
std::optional<eng::Vector3> ObjectScriptCommands::TargetBesideObject(const FieldActor& actor,
                                                                     const eng::GameObject& other,
                                                                     std::int32_t offset,
                                                                     const RouteAxisOrder& axes) {
    const eng::Vector3 tile = WorldToTile(LocalPositionOf(actor));
    const eng::Vector3& otherAt = other.transform()->localPosition();
    const eng::Vector3 o = WorldToTile(otherAt);
    const eng::Vector3 beside = axes.SetSecondary(o, axes.GetSecondary(tile));
    // Tested before the offset is added: an actor already at (6, 5) on the same layer gets no
    // target, even though offset -1 would have given (5, 5).
    if (beside == tile)
        return NoTarget();
    eng::Vector3 target = axes.SetPrimary(beside, axes.GetPrimary(beside) + static_cast<float>(offset));
    // Code 0 with the other object's z selects that object's layer, not the actor's, and throws if
    // that layer is not 9 to 11.
    target.z = static_cast<float>(ResolveLayerIndex(0, otherAt.z));
    return target;
}

void ObjectScriptCommands::InvokeWithText(const std::vector<std::string>& texts, std::size_t index,
                                          const std::function<void(const std::string&)>& action) {
    // An index past the end is skipped silently, so a missing text is not an error here.
    if (index < texts.size())
        action(texts[index]);
}

void ObjectScriptCommands::ShowOrHide(bool show, FieldActor& actor, float seconds) {
    if (show)
        actor.FadeIn(seconds);
    else
        actor.FadeOut(seconds);
}

// --- the field the commands work on ---

ObjectScriptContext& ObjectScriptCommands::ObjectContext(ScriptContext& context) {
    // The pointer form of the cast yields null for another context kind, which lets the message
    // name the command; GetCurrent may be null at this point and is checked for that.
    auto* object = dynamic_cast<ObjectScriptContext*>(&context);
    if (object == nullptr)
        throw ScriptException(
            fmt::format("The command {} is an object script command; {} {} cannot run it",
                        context.GetCurrent() != nullptr ? context.GetCurrent()->Command : "",
                        context.ClassName(), context.Index));
    return *object;
}

FieldActor& ObjectScriptCommands::BoundActor(const ObjectScriptContext& context) {
    eng::Object* bound = context.GetBoundObject().get();
    auto* actor = dynamic_cast<FieldActor*>(bound);
    // The binding may be the actor component itself or the game object holding it. A null binding
    // fails both casts and reaches the throw below.
    if (actor == nullptr)
        if (auto* object = dynamic_cast<eng::GameObject*>(bound))
            actor = object->GetComponent<FieldActor>();
    if (actor == nullptr)
        throw eng::NullReferenceException(
            fmt::format("object {} has no field actor bound", context.GetObjectId()));
    return *actor;
}

const FieldMapServices& ObjectScriptCommands::Map() {
    IEventScriptProvider* provider = EventCommandSeams::Current().ScriptProvider();
    const FieldMapServices* map = provider != nullptr ? provider->GetMapServices() : nullptr;
    if (map == nullptr)
        throw eng::NullReferenceException("there is no field map");
    return *map;
}

eng::Vector3 ObjectScriptCommands::WorldToTile(const eng::Vector3& world) {
    return Map().WorldToTile(world);
}

eng::Vector3 ObjectScriptCommands::TileToWorld(const eng::Vector3& tile) {
    return Map().TileToWorld(tile);
}

void ObjectScriptCommands::ConvertScriptTile(std::int32_t& x, std::int32_t& y) {
    // Without a provider the pair stays as the script gave it, whereas Map throws in that case.
    if (IEventScriptProvider* provider = EventCommandSeams::Current().ScriptProvider())
        provider->ToMapCell(x, y);
}

// --- error wrapping ---

void ObjectScriptCommands::RethrowGuarded(const ObjectScriptContext& context, const char* command,
                                          bool routeErrors) {
    // Takes the base exception so that one builder serves both kinds; the original message is kept
    // at the end, after the context, slot and object numbers.
    const auto wrapped = [&](std::string_view prefix, const std::exception& error) {
        return ScriptException(fmt::format("{} in {}: context {} / slot {} / object {}: {}", prefix, command,
                                           context.Index, context.GetSlotNumber(), context.GetObjectId(),
                                           error.what()));
    };
    try {
        // Rethrows the exception being handled so the clauses below can sort it by type. With no
        // exception in flight this would end the program, so call it only from a catch block.
        // Types that no clause matches leave the function unchanged, which also keeps the noreturn
        // promise.
        throw;
    } catch (const eng::IndexOutOfRangeException& error) {
        throw wrapped(kIndexErrorPrefix, error);
    } catch (const eng::NullReferenceException& error) {
        throw wrapped(kNullErrorPrefix, error);
    } catch (const RouteSearchException& error) {
        // A bare throw passes on the original route error, for callers that did not ask for it to
        // be converted.
        if (!routeErrors)
            throw;
        // This message carries no command or context numbers, and its prefix already ends with the
        // separator.
        throw ScriptException(fmt::format("{}{}", kRouteErrorPrefix, error.what()));
    }
}

}  // namespace game
