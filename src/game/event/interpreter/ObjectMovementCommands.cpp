// The object contexts' movement commands: walks along routes built tile by tile, steps in a direction (also
// while the walking speed changes), jumps on an arc and placements. A walk is started on the command's first
// frame and then polled: the command completes once the actor has stopped moving, and only then does the
// actor turn to the walk's final facing, so an object script reads as a sequence of moves.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/event/interpreter/ObjectCommandCallbacks.h"
#include "game/event/interpreter/ObjectScriptCommands.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/movement/RouteGrid.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// The integer work register that keeps a walk's final facing (direction bits; 0 for none) from the frame the
// walk starts to the frame it ends. The jump's registers are 0 to 3; the speed change's are floats.
constexpr int kWalkFacingRegister = 5;

// Move speeds: 120 is an actor's own pace (speed scale 1); a speed level -1 to 3 is 0 to 240.
constexpr double kActorPaceSpeed = 120.0;
constexpr double kSpeedPerMoveLevel = 60.0;

// The walking motion the operands name (Texts[0]); the empty name is the actor's own walking motion.
std::string WalkMotionOperand(const ScriptOperands& operands) {
    return operands.Texts.empty() ? std::string() : operands.Texts[0];
}

// Where a walk starts: the tile under the actor and its layer index (engine layer less 9).
eng::Vector3 WalkStartTile(const FieldActor& actor) {
    eng::Vector3 tile = ObjectScriptCommands::WorldToTile(actor.transform()->position());
    tile.z = static_cast<float>(actor.gameObject()->layer() - 9);
    return tile;
}

// Hands the route to the actor and keeps the final facing for the frame the walk ends; waits.
std::int32_t BeginRouteWalk(ScriptContext& context, FieldActor& actor, std::vector<eng::Vector3> route,
                            std::int32_t finalFacingCode, const ScriptOperands& operands) {
    const std::optional<std::int32_t> facing = ObjectScriptCommands::GetFinalFacing(finalFacingCode);
    context.SetInt(kWalkFacingRegister, facing.value_or(0));
    actor.MoveAlongPath(std::make_shared<FieldActor::Path>(std::move(route)), std::nullopt,
                        WalkMotionOperand(operands), false);
    return 1;
}

// The actor turns to the kept final facing (if any) and the register is emptied.
void TurnToFinalFacing(ScriptContext& context, FieldActor& actor) {
    const std::int32_t facing = context.GetInt(kWalkFacingRegister);
    context.SetInt(kWalkFacingRegister, 0);
    if (facing != 0)
        actor.SetFacing(ObjectScriptCommands::FacingVector(facing), true);
}

// A later frame of a walk: waits while the actor moves; once it has stopped it takes its final facing. A
// step the map refuses (a wall, not another actor, which may move on) would be asked again every frame for
// good: the walk ends where the actor stands, its path dropped.
std::int32_t PollRouteWalk(ScriptContext& context, FieldActor& actor) {
    if (actor.IsMoving()) {
        if (actor.IsStepping() || !actor.IsStepRefused() || actor.IsStepRefusedByActor())
            return 1;
        actor.ClearPath(false);
    }
    TurnToFinalFacing(context, actor);
    return 0;
}

// The current map as a walker's route search sees it: the cell the walker stands on, which the map closes
// while a standing character is on it, may be left towards its open neighbours (diagonally only past two
// open straight ones, as the map's own cells), so a map character can walk away from its own tile.
class WalkerRouteMap final : public FieldMapServices {
public:
    WalkerRouteMap(const FieldMapServices& map, const eng::Vector3& start) : map_(map), start_(start) {}

    eng::Vector2Int GetMapSize() const override { return map_.GetMapSize(); }
    eng::Rect GetLoopRect() const override { return map_.GetLoopRect(); }
    std::vector<RouteGrid> GetRouteGrids(const eng::Vector3& start, const eng::Vector3& goal) const override {
        std::vector<RouteGrid> grids = map_.GetRouteGrids(start, goal);
        // On a looping axis the grids hold the map three times and the walk starts in the middle copy.
        const eng::Rect loop = map_.GetLoopRect();
        const auto x = static_cast<std::int32_t>(start_.x) + static_cast<std::int32_t>(loop.width / 16.0f);
        const auto y = static_cast<std::int32_t>(start_.y) + static_cast<std::int32_t>(loop.height / 16.0f);
        const auto floor = static_cast<std::int32_t>(start_.z);
        if (floor < 0 || static_cast<std::size_t>(floor) >= grids.size())
            return grids;
        RouteGrid& grid = grids[static_cast<std::size_t>(floor)];
        if (!grid.Contains(x, y) || grid.At(x, y) != 0)
            return grids;
        const auto open = [&](std::int32_t dx, std::int32_t dy) {
            return grid.Contains(x + dx, y + dy) && grid.At(x + dx, y + dy) != 0;
        };
        // The grids' planar bits: up, left, right, down, up-left, up-right, down-left, down-right.
        constexpr std::array<std::array<std::int32_t, 2>, 8> kSteps{
            {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
        std::int32_t flags = 0;
        for (std::size_t i = 0; i < kSteps.size(); ++i) {
            const auto [dx, dy] = kSteps[i];
            if (open(dx, dy) && (i < 4 || (open(dx, 0) && open(0, dy))))
                flags |= 1 << i;
        }
        grid.Set(x, y, flags);
        return grids;
    }
    eng::Vector3 TileToWorld(const eng::Vector3& tile) const override { return map_.TileToWorld(tile); }
    eng::Vector3 WorldToTile(const eng::Vector3& world) const override { return map_.WorldToTile(world); }
    void NormalizeTile(std::int32_t& tileX, std::int32_t& tileY) const override {
        map_.NormalizeTile(tileX, tileY);
    }

private:
    const FieldMapServices& map_;
    eng::Vector3 start_;
};

[[noreturn]] void ThrowStillMoving(const ObjectScriptContext& context, const char* command) {
    throw ScriptWarningException(
        fmt::format("Object {} is still moving: {} cannot start a new walk until it stops",
                    context.GetObjectId(), command));
}

// The actor's move speed: 0 while it is paused, else 120 times its speed scale.
double ActorMoveSpeed(const FieldActor& actor) {
    return actor.IsPaused() ? 0.0 : static_cast<double>(actor.GetSpeedScale()) * kActorPaceSpeed;
}

// Speed 0 pauses the actor (a scale of 0 would make its step time infinite); any other speed scales its pace.
void SetActorMoveSpeed(FieldActor& actor, double speed) {
    if (speed <= 0.0) {
        actor.Pause();
        return;
    }
    if (actor.IsPaused())
        actor.Resume();
    actor.SetSpeedScale(static_cast<float>(speed / kActorPaceSpeed));
}

}  // namespace

// --- walks -------------------------------------------------------------------------------------------------

std::int32_t ObjectScriptCommands::WalkAlongAxis(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    return Guard(
        context, "WalkAlongAxis",
        [&]() -> std::int32_t {
            FieldActor& actor = BoundActor(context);
            if (!context.IsFirstFrame())
                return PollRouteWalk(context, actor);
            const ScriptOperands& operands = context.GetInstructionOperands();
            const std::int32_t axis = operands.Int(0);
            if (axis != 0 && axis != 1)
                throw ScriptException(
                    fmt::format("WalkAlongAxis: the axis {} is neither 0 (x first) nor 1 (y first)", axis));
            const RouteAxisOrder axes(axis == 0);
            std::optional<eng::Vector3> target;
            switch (const std::int32_t mode = operands.Int(1)) {
                case 0: {
                    std::int32_t x = operands.Int(2);
                    std::int32_t y = operands.Int(2);
                    ConvertScriptTile(x, y);
                    target = TargetOnAxis(actor, axis == 0 ? x : y, operands.Int(3), axes);
                    break;
                }
                case 1:
                    target =
                        TargetBesideObject(actor, GetFieldObject(operands.Int(2)), operands.Int(3), axes);
                    break;
                case 2:
                    target = eng::Vector3{};
                    break;
                default:
                    throw ScriptException(fmt::format(
                        "WalkAlongAxis: the target mode {} is not 0 (a coordinate), 1 (an object) or 2",
                        mode));
            }
            if (!target)
                return 0;
            std::vector<eng::Vector3> route =
                TileRouteBuilder::BuildRouteFrom(Map(), WalkStartTile(actor), *target);
            if (route.empty())
                throw ScriptWarningException(
                    fmt::format("WalkAlongAxis: object {} has no route to tile ({}, {})",
                                context.GetObjectId(), target->x, target->y));
            return BeginRouteWalk(context, actor, std::move(route), operands.Int(4), operands);
        },
        true);
}

std::int32_t ObjectScriptCommands::StepInDirection(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    return Guard(
        context, "StepInDirection",
        [&]() -> std::int32_t {
            FieldActor& actor = BoundActor(context);
            if (!context.IsFirstFrame())
                return PollRouteWalk(context, actor);
            if (actor.IsMoving())
                ThrowStillMoving(context, "StepInDirection");
            const ScriptOperands& operands = context.GetInstructionOperands();
            const eng::Vector3 step =
                GetDirectionVector(operands.Int(0)) * static_cast<float>(operands.Int(1));
            const eng::Vector3 to = WorldToTile(actor.transform()->position()) + step;
            // No tiles to go give an empty route: the actor stays and the command ends on the next frame.
            std::vector<eng::Vector3> route =
                TileRouteBuilder::BuildRouteFrom(Map(), WalkStartTile(actor), to);
            return BeginRouteWalk(context, actor, std::move(route), operands.Int(2), operands);
        },
        true);
}

std::int32_t ObjectScriptCommands::StepWithSpeedChange(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    FieldActor& actor = BoundActor(context);
    const ScriptOperands& operands = context.GetInstructionOperands();
    const double seconds = operands.Float(1);
    if (context.IsFirstFrame()) {
        if (seconds < 0.0)
            throw ScriptException(
                fmt::format("StepWithSpeedChange: the change cannot take a negative time ({} s)", seconds));
        const double level = std::clamp(operands.Float(0), -1.0, 3.0);
        context.SetFloat(0, ActorMoveSpeed(actor));
        context.SetFloat(1, level * kSpeedPerMoveLevel + kSpeedPerMoveLevel);
        context.SetFloat(2, context.Timing.StartTime);
        context.SetInt(kWalkFacingRegister, 0);
        if (operands.Int(1) < 1)
            return 1;
        return StepInDirection(context);
    }
    const double t = seconds == 0.0
                         ? 1.0
                         : std::clamp((context.Timing.StartTime - context.GetFloat(2)) / seconds, 0.0, 1.0);
    const double speed = context.GetFloat(1) * t + context.GetFloat(0) * (1.0 - t);
    SetActorMoveSpeed(actor, speed);
    if (t < 1.0)
        return 1;
    // A walk the change brought to speed 0 stands paused and can never end: the change is over all the same.
    if (actor.IsMoving() && !actor.IsPaused())
        return 1;
    if (!actor.IsMoving())
        TurnToFinalFacing(context, actor);
    return 0;
}

std::int32_t ObjectScriptCommands::WalkToTile(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    FieldActor& actor = BoundActor(context);
    if (!context.IsFirstFrame())
        return PollRouteWalk(context, actor);
    if (actor.IsMoving())
        ThrowStillMoving(context, "WalkToTile");
    const ScriptOperands& operands = context.GetInstructionOperands();
    std::int32_t x = operands.Int(0);
    std::int32_t y = operands.Int(1);
    ConvertScriptTile(x, y);
    const eng::Vector3 target{
        static_cast<float>(x), static_cast<float>(y),
        static_cast<float>(ResolveLayerIndex(operands.Int(2), actor.transform()->localPosition().z))};
    const eng::Vector3 from = WalkStartTile(actor);
    if (target == from)
        return 0;
    const WalkerRouteMap map(Map(), from);
    std::vector<eng::Vector3> route = TileRouteBuilder::BuildRoute(map, from, target, true);
    if (route.empty())
        throw ScriptWarningException(
            fmt::format("WalkToTile: object {} finds no route from tile ({}, {}) to ({}, {})",
                        context.GetObjectId(), from.x, from.y, x, y));
    return BeginRouteWalk(context, actor, std::move(route), operands.Int(3), operands);
}

// --- the jump and the placement ----------------------------------------------------------------------------

std::int32_t ObjectScriptCommands::JumpToTile(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    return Guard(context, "JumpToTile", [&]() -> std::int32_t {
        FieldActor& actor = BoundActor(context);
        eng::Transform& transform = *actor.transform();
        const ScriptOperands& operands = context.GetInstructionOperands();
        const double seconds = operands.Float(0);
        if (context.IsFirstFrame()) {
            const eng::Vector3 start = transform.localPosition();
            context.SetFloat(0, start.x);
            context.SetFloat(1, start.y);
            const std::int32_t startLayer =
                SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(std::trunc(start.z)));
            const std::int32_t code = operands.Int(2);
            const std::int32_t landingLayer = code > 0 ? code + 8 : startLayer;
            context.SetInt(0, startLayer);
            context.SetInt(1, landingLayer);
            context.SetInt(2, code);
            context.SetInt(3, startLayer);
            // Up onto a higher-numbered layer: the actor changes layer before it leaves the ground.
            if (startLayer < landingLayer) {
                eng::Vector3 tile = WorldToTile(start);
                PlaceOnTile(actor, tile, code);
                context.SetInt(3, SortingLayerUtil::BaseOrderToLayer(
                                      static_cast<std::int32_t>(std::trunc(transform.localPosition().z))));
            }
            context.SetFloat(2, eng::Time::time());
            if (seconds > 0.0 && !operands.Texts.empty())
                ObjectCommandCallbacks::PlayMotionOnce(actor, operands.Texts[0]);
            else if (seconds == 0.0 && !operands.Texts.empty())
                ObjectCommandCallbacks::PlayDefaultMotion(actor, operands.Texts[0]);
        }
        // A time of 0 lands at once; so does a negative one, whose progress would never reach the landing.
        const float t =
            seconds <= 0.0
                ? 1.0f
                : std::min(static_cast<float>((eng::Time::time() - context.GetFloat(2)) / seconds), 1.0f);
        std::int32_t x = operands.Int(0);
        std::int32_t y = operands.Int(1);
        ConvertScriptTile(x, y);
        const eng::Vector3 landing = TileToWorld({static_cast<float>(x), static_cast<float>(y), 0.0f});
        eng::Vector3 position{eng::Mathf::Lerp(static_cast<float>(context.GetFloat(0)), landing.x, t),
                              eng::Mathf::Lerp(static_cast<float>(context.GetFloat(1)), landing.y, t), 0.0f};
        // The arc peaks at the height half way and is 0 at both ends.
        const float arc = (t - t * t) * static_cast<float>(operands.Float(1)) * 4.0f;
        if (dynamic_cast<FieldActorVisual*>(&actor) != nullptr)
            actor.SetVisualOffset({0.0f, arc, 0.0f});
        else
            position.y += arc;
        // In the air the actor is drawn 5 units in front of its layer.
        position.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(context.GetInt(3)) - 5);
        if (t != 1.0f) {
            transform.set_localPosition(position);
            return 1;
        }
        position.z += 5.0f;
        transform.set_localPosition(position);
        // Down onto a lower-numbered layer: the actor changes layer once it has landed.
        if (context.GetInt(1) < context.GetInt(0))
            ObjectCommandCallbacks::SnapToTile(context, position);
        return 0;
    });
}

std::int32_t ObjectScriptCommands::PlaceAtTile(ScriptContext& base) {
    ObjectScriptContext& context = ObjectContext(base);
    return Guard(context, "PlaceAtTile", [&]() -> std::int32_t {
        FieldActor& actor = BoundActor(context);
        const ScriptOperands& operands = context.GetInstructionOperands();
        eng::Vector3 tile{};
        const std::int32_t mode = operands.Int(3);
        if (mode == 0) {
            tile = WorldToTile(actor.transform()->localPosition());
            std::int32_t x = operands.Int(0);
            std::int32_t y = operands.Int(1);
            ConvertScriptTile(x, y);
            // A coordinate that is not given keeps the actor's own.
            if (x >= 0)
                tile.x = static_cast<float>(x);
            if (y >= 0)
                tile.y = static_cast<float>(y);
        } else if (mode == 1) {
            const eng::GameObject& other = GetFieldObject(operands.Int(4));
            const eng::Vector3 o = WorldToTile(other.transform()->localPosition());
            tile = {o.x + static_cast<float>(operands.Int(0)), o.y + static_cast<float>(operands.Int(1)),
                    o.z};
        }
        PlaceOnTile(actor, tile, operands.Int(2));
        // The text operand must be there; an empty one plays nothing, and an actor that cannot show the
        // motion is placed all the same (a warning line).
        const std::string& motion = operands.Text(0);
        if (!motion.empty())
            ObjectCommandCallbacks::PlayGuardedDefaultMotion(context, motion);
        return 0;
    });
}

}  // namespace game
