/*
 * Runs the script commands that place, fade, hide and show objects of the current map. Each
 * command does its work in a lambda passed to GuardScriptCommand, reads its operands from the
 * context and returns 0. FadeOutOtherObjects and FadeInHiddenObjects work as a pair through one
 * shared list: the first rebuilds it and fades its members out, the second fades the same members
 * in. The player commands go straight to the default object's actor and leave that list alone.
 */
#include "game/event/commands/FieldObjectCommands.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/state/script/ScriptException.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// A type of its own, because the engine looks its services up by type; HiddenObjects hands out the
// vector inside.
struct HiddenObjectList {
    std::vector<eng::Ref<FieldActor>> objects;
};

IEventObjectProvider& Objects(std::string_view command) {
    IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
    if (objects == nullptr)
        throw ScriptException(fmt::format("{}: no map view holds the objects", command));
    return *objects;
}

// The default object's actor; a null reference without one.
FieldActor& DefaultActor(std::string_view command) {
    // An absent default object and one without a FieldActor end in the same exception, so the
    // message does not tell the two apart.
    eng::GameObject* object = Objects(command).GetDefaultObject();
    FieldActor* actor = object != nullptr ? object->GetComponent<FieldActor>() : nullptr;
    if (actor == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: there is no player's actor", command));
    return *actor;
}

// Hides (fades out) or shows (fades in) every listed object that still exists; the first error of one
// fade ends the walk.
void FadeListed(bool hide, float seconds) {
    // A copy: a fade's callbacks may reach the list.
    const std::vector<eng::Ref<FieldActor>> listed = FieldObjectCommands::HiddenObjects();
    for (const eng::Ref<FieldActor>& held : listed) {
        // Tested when the object's turn comes, not when the list is copied, so an object destroyed
        // by an earlier fade's callback is passed over too.
        if (!held)
            continue;
        if (hide)
            held->FadeOut(seconds);
        else
            held->FadeIn(seconds);
    }
}

}  // namespace

std::vector<eng::Ref<FieldActor>>& FieldObjectCommands::HiddenObjects() {
    return eng::Engine::Current().Service<HiddenObjectList>().objects;
}

std::int32_t FieldObjectCommands::PlaceObject(ScriptContext& context) {
    return GuardScriptCommand(context, "PlaceObject", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t id = ops.Int(0);
        IEventObjectProvider& objects = Objects(kPlaceObject);
        // Id 0 means the default object here, while in kKeptObjectIds the same 0 goes to GetObject
        // as an ordinary id.
        eng::GameObject* object = id == 0 ? objects.GetDefaultObject() : objects.GetObject(id);
        if (object == nullptr)
            throw ScriptException(fmt::format("PlaceObject: the field has no object {}", id));
        const std::int32_t x = ops.Int(1);
        const std::int32_t y = ops.Int(2);
        const bool force = ops.Int(3) != 0;
        IEventScriptProvider& view = ObjectScriptControlCommands::Provider(kPlaceObject);
        if (!force) {
            // The casts cut the fraction off toward zero, so a cell of (4.9, 7.2) counts as (4,
            // 7). A mismatch returns 0 just as a placement does, so the result does not show
            // whether the object was placed.
            const eng::Vector3 cell = view.ConvertScriptTile(object->transform()->position());
            if (static_cast<std::int32_t>(cell.x) != x || static_cast<std::int32_t>(cell.y) != y)
                return 0;
        }
        view.PlaceObjectAtCell(*object, x, y);
        return 0;
    });
}

std::int32_t FieldObjectCommands::FadeOutOtherObjects(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeOutOtherObjects", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const auto seconds = static_cast<float>(ops.Float(0));
        IEventObjectProvider& objects = Objects(kFadeOutOtherObjects);
        // An id the field does not have may add a null here; that is harmless, since the walk
        // below drops null objects before it searches this list.
        std::vector<const eng::GameObject*> keep;
        for (const std::int32_t id : kKeptObjectIds)
            keep.push_back(objects.GetObject(id));
        // At most five ids are read, and fewer when the instruction carries fewer. Ints of 12, 0,
        // 7 keep objects 12 and 7 besides the fixed three.
        for (std::size_t n = 0; n < 5 && n < ops.Ints.size(); ++n)
            if (ops.Ints[n] != 0)
                keep.push_back(objects.GetObject(ops.Ints[n]));
        // A reference to the shared list itself, so the clear takes effect at once. It comes after
        // the lookups above: if one of them throws, the list of the earlier call is still whole.
        std::vector<eng::Ref<FieldActor>>& hidden = HiddenObjects();
        hidden.clear();
        for (FieldObjectMember* member : ObjectGroupRegistry::Instance().GetAllOfType<FieldObjectMember>()) {
            eng::GameObject* object = member->gameObject();
            // Map objects only: the party's and the player's actors carry no map object part.
            if (object == nullptr || !object->activeSelf() ||
                object->GetComponent<MapObjectComponent>() == nullptr)
                continue;
            auto* actor = object->GetComponent<FieldActor>();
            if (actor == nullptr || std::find(keep.begin(), keep.end(), object) != keep.end())
                continue;
            hidden.emplace_back(actor);
        }
        // Fading starts only once the list is complete, so no fade runs while the registry is
        // being walked.
        FadeListed(true, seconds);
        return 0;
    });
}

std::int32_t FieldObjectCommands::FadeInHiddenObjects(ScriptContext& context) {
    return GuardScriptCommand(context, "FadeInHiddenObjects", [&] {
        // Because the list is not emptied, a second call fades the same objects in again; with an
        // empty list nothing happens.
        FadeListed(false, static_cast<float>(context.GetInstructionOperands().Float(0)));
        return 0;
    });
}

std::int32_t FieldObjectCommands::StartNamedFieldOperation(ScriptContext& context) {
    return GuardScriptCommand(context, "StartNamedFieldOperation", [&] {
        const std::string& name = context.GetInstructionOperands().Text(0);
        ObjectScriptControlCommands::Provider(kStartNamedFieldOperation).StartNamedOperation(name);
        return 0;
    });
}

std::int32_t FieldObjectCommands::HidePlayerActor(ScriptContext& context) {
    return GuardScriptCommand(context, "HidePlayerActor", [&] {
        // Zero seconds makes the change immediate. The actor is not entered in the hidden list, so
        // ShowPlayerActor is the counterpart, not FadeInHiddenObjects.
        DefaultActor(kHidePlayerActor).FadeOut(0.0f);
        return 0;
    });
}

std::int32_t FieldObjectCommands::ShowPlayerActor(ScriptContext& context) {
    return GuardScriptCommand(context, "ShowPlayerActor", [&] {
        DefaultActor(kShowPlayerActor).FadeIn(0.0f);
        return 0;
    });
}

}  // namespace game
