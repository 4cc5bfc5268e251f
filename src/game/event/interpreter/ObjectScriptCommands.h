#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/event/interpreter/EventScriptCommands.h"

namespace eng {
class GameObject;
}

namespace game {

class FieldActor;
class FieldMapServices;
class ObjectScriptContext;
class ScriptContext;

// Which tile coordinate a walk along one axis moves first: the primary pair reads and writes x and the
// secondary pair y, or (x first false) the other way round. The accessors are plain functions, shared by
// every instance.
class RouteAxisOrder {
public:
    using Getter = float (*)(const eng::Vector3& v);
    using Setter = eng::Vector3 (*)(eng::Vector3 v, float value);

    explicit RouteAxisOrder(bool xFirst);

    Getter GetPrimary;
    Setter SetPrimary;
    Getter GetSecondary;
    Setter SetSecondary;
};

// The commands of the object contexts, each driving the field actor bound to its context (BoundObject),
// and the operations they share. Positions come in two spaces: world positions (an actor's transform; z is
// the base drawing order of its render layer, 349, 249, 149, 49 for layers 9 to 12) and tile positions (x and
// y tile coordinates, z the layer index, the engine layer less 9). A script names a layer by a layer code:
// 0 keeps the actor's layer, 1 to 3 are layers 9 to 11. Direction codes: 0 up (tile y falling), 1 right,
// 2 down, 3 left.
//
// Table holds the 17 object commands, then the 18 sound and music commands the main table also holds, under
// the same names and with the same handlers (event/commands' ObjectCommandTable registers them at start-up).
// Every handler takes only the context; one run on a context of another kind is a stopping ScriptException.
// Handlers keep nothing in static state: what lasts from frame to frame is in the context's registers or in
// the actor.
class ObjectScriptCommands {
public:
    static EventScriptCommands::CommandTable& Table();

    // --- command names (entries 1 to 17 of the table, in this order) ---
    static constexpr std::string_view kPlayMotion = "PlayMotion";
    static constexpr std::string_view kChangeMotion = "ChangeMotion";
    static constexpr std::string_view kStepInDirection = "StepInDirection";
    static constexpr std::string_view kWalkAlongAxis = "WalkAlongAxis";
    static constexpr std::string_view kStepWithSpeedChange = "StepWithSpeedChange";
    static constexpr std::string_view WalkToTileName = "WalkToTile";
    static constexpr std::string_view kJumpToTile = "JumpToTile";
    static constexpr std::string_view kPlaceAtTile = "PlaceAtTile";
    static constexpr std::string_view kFaceDirection = "FaceDirection";
    static constexpr std::string_view kFaceObject = "FaceObject";
    static constexpr std::string_view kShow = "ShowActor";
    static constexpr std::string_view kHide = "HideActor";
    static constexpr std::string_view kAdjustLevel = "AdjustLevel";
    static constexpr std::string_view kNop = "ObjectNop";
    static constexpr std::string_view kSetTone = "SetTone";
    static constexpr std::string_view kSetCompanionOnlyMotion = "SetCompanionOnlyMotion";
    static constexpr std::string_view kClearCompanionOnlyMotion = "ClearCompanionOnlyMotion";

    // --- static data ---
    // Tile steps by direction code.
    static const std::array<eng::Vector3, 4> DirectionVectors;
    // The facing (direction bits: up 1, right 2, down 4, left 8) an actor takes at the end of a walk, by the
    // script's final-facing operand 0 to 6.
    static constexpr std::array<std::int32_t, 7> FinalFacingCodes{1, 2, 4, 8, 4, 1, 4};
    // The layer index of layer codes 1, 2, 3.
    static constexpr std::array<std::int32_t, 3> LayerIndexByCode{0, 1, 2};

    // --- the movement commands (ObjectMovementCommands.cpp) ---
    static std::int32_t StepInDirection(ScriptContext& context);
    static std::int32_t WalkAlongAxis(ScriptContext& context);
    static std::int32_t StepWithSpeedChange(ScriptContext& context);
    static std::int32_t WalkToTile(ScriptContext& context);
    static std::int32_t JumpToTile(ScriptContext& context);
    static std::int32_t PlaceAtTile(ScriptContext& context);

    // --- the facing, motion and appearance commands (ObjectAppearanceCommands.cpp) ---
    static std::int32_t PlayMotion(ScriptContext& context);
    static std::int32_t ChangeMotion(ScriptContext& context);
    static std::int32_t FaceDirection(ScriptContext& context);
    static std::int32_t FaceObject(ScriptContext& context);
    static std::int32_t Show(ScriptContext& context);
    static std::int32_t Hide(ScriptContext& context);
    static std::int32_t AdjustLevel(ScriptContext& context);
    static std::int32_t Nop(ScriptContext& context);
    static std::int32_t SetTone(ScriptContext& context);
    static std::int32_t SetCompanionOnlyMotion(ScriptContext& context);
    static std::int32_t ClearCompanionOnlyMotion(ScriptContext& context);

    // --- shared operations ---
    // The field object of the id (-1001: the leader's object id first) from the event manager's object
    // provider; ScriptWarningException naming the id when there is none (or no provider).
    static eng::GameObject& GetFieldObject(std::int32_t id);
    // DirectionVectors[code]; ScriptWarningException naming the code outside 0 to 3.
    static eng::Vector3 GetDirectionVector(std::int32_t code);
    // None for a negative code, else FinalFacingCodes[code] (IndexOutOfRangeException above 6).
    static std::optional<std::int32_t> GetFinalFacing(std::int32_t code);
    // The facing vector of a facing code (DirectionUtil's bits; y up).
    static eng::Vector2 FacingVector(std::int32_t facingCode);
    // Code 1 to 3: LayerIndexByCode[code - 1] (IndexOutOfRangeException for any other non-zero code). Code 0:
    // the index of the layer whose base order is currentZ truncated; a z that is not layer 9's, 10's or 11's
    // is a stopping ScriptException naming the code and the z.
    static std::int32_t ResolveLayerIndex(std::int32_t code, float currentZ);
    // tile.z := ResolveLayerIndex(code, the actor's local z); the actor's game object goes to
    // TileToWorld(tile). A code other than 0 also moves the game object to layer code + 8, and the object
    // provider sorts and refreshes it.
    static void PlaceOnTile(FieldActor& actor, eng::Vector3& tile, std::int32_t code);
    // The actor's tile with its primary coordinate set to the coordinate (z by the layer code); none when
    // that is the tile the actor stands on.
    static std::optional<eng::Vector3> TargetOnAxis(const FieldActor& actor, std::int32_t coordinate,
                                                    std::int32_t code, const RouteAxisOrder& axes);
    // The other object's tile with the actor's secondary coordinate, the primary moved by the offset (z the
    // other's layer); none when the actor already stands on the object's primary coordinate (the offset not
    // considered).
    static std::optional<eng::Vector3> TargetBesideObject(const FieldActor& actor,
                                                          const eng::GameObject& other, std::int32_t offset,
                                                          const RouteAxisOrder& axes);
    // action(texts[index]) when the index is within the texts; else nothing.
    static void InvokeWithText(const std::vector<std::string>& texts, std::size_t index,
                               const std::function<void(const std::string&)>& action);
    // FieldActor::FadeIn (show) or FadeOut over the seconds (0: at once).
    static void ShowOrHide(bool show, FieldActor& actor, float seconds);
    static std::optional<eng::Vector3> NoTarget() { return std::nullopt; }

    // --- the field the commands work on ---
    // The context as an object context; a stopping ScriptException for another kind.
    static ObjectScriptContext& ObjectContext(ScriptContext& context);
    // The field actor the context's bound object is (or that its game object holds); NullReferenceException
    // when none is bound (or it has no field actor).
    static FieldActor& BoundActor(const ObjectScriptContext& context);
    // The current map (the script provider's); NullReferenceException without one.
    static const FieldMapServices& Map();
    static eng::Vector3 WorldToTile(const eng::Vector3& world);
    static eng::Vector3 TileToWorld(const eng::Vector3& tile);
    // A script's tile pair made the map's in place (a negative result: the coordinate is not given).
    static void ConvertScriptTile(std::int32_t& x, std::int32_t& y);

    // --- error wrapping ---
    // Runs the body; an index error (a missing operand or table entry) or a null reference becomes a
    // stopping ScriptException naming the command and the context's Index, SlotNumber and ObjectId (two
    // prefixes, one per kind); with routeErrors a route-search error becomes one too. Every other error
    // (ScriptWarningException in particular) passes through unchanged.
    template <class Body>
    static std::int32_t Guard(const ObjectScriptContext& context, const char* command, Body&& body,
                              bool routeErrors = false) {
        try {
            return body();
        } catch (...) {
            RethrowGuarded(context, command, routeErrors);
        }
    }
    // Called inside a catch block: rethrows the current error as Guard describes.
    [[noreturn]] static void RethrowGuarded(const ObjectScriptContext& context, const char* command,
                                            bool routeErrors);
    // The two prefixes of the wrapped errors.
    static constexpr std::string_view kIndexErrorPrefix = "Object script index error";
    static constexpr std::string_view kNullErrorPrefix = "Object script null reference";
    static constexpr std::string_view kRouteErrorPrefix = "Object script route search failed: ";
};

}  // namespace game
