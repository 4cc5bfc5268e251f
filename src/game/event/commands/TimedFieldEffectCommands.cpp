/*
 * Runs field effects that outlast a single script call, by two routes. A command either returns 1
 * and is called again, with IsFirstFrame marking the call that sets things up, or it returns 0 and
 * leaves the rest to the script provider or to timers. Commands that stay read their operands
 * afresh on each call and take their progress from float registers or from the provider. Each
 * command body runs inside GuardScriptCommand, under the command's own name.
 */
#include "game/event/commands/TimedFieldEffectCommands.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectSetTable.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/view/FieldNotice.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

using T = TimedFieldEffectCommands;

// The location caption the command shows: one per running engine.
struct LocationCaptionHolder {
    // Held as an engine service so that the command and its later closing timer reach the same
    // caption.
    FieldNotice caption;
};

// Callers pass 0 seconds when they set the pitch themselves frame by frame, and the whole fade
// duration when the command does not stay to drive it.
void SetSoundPitch(float pitch, float seconds) {
    SoundManager::IfExists(
        [&](SoundManager& sound) { sound.SetFirstChannelPitch(T::kSoundChannel, pitch, seconds); });
}

void StopSound() {
    SoundManager::IfExists([](SoundManager& sound) { sound.StopFirstChannel(T::kSoundChannel, 0.0f); });
}

// The action can run after the command has returned, so it must not capture the context, its
// operands or locals by reference. The callbacks here capture values or nothing.
void AddTimer(double seconds, std::function<void()> action) {
    EventCommandSeams::Current().AddTimer(seconds, std::move(action));
}

// Handles the first call only. The result is what the command returns: 1 keeps it running so that
// FieldFadeWithSound drives the pitch and the ending, 0 finishes it with any remaining sound work
// left to timers.
std::int32_t StartFieldFade(ScriptContext& context) {
    const ScriptOperands& ops = context.GetInstructionOperands();
    const bool fadeIn = ops.Int(0) == 1;
    const bool follow = ops.Int(1) == 1;
    const std::int32_t sound = ops.Int(2);
    const double d = ops.Float(0);
    float rate = 1.0f;
    float duration = 0.0f;
    bool noWait = false;
    // The sign picks the mode and the rate is the reciprocal of the length: 2.0 gives rate 0.5 and
    // waits, -2.0 gives the same rate with duration 2.0 and does not wait. Zero matches neither
    // branch, which avoids the division and keeps rate 1.
    if (d > 0.0) {
        rate = static_cast<float>(1.0 / d);
    } else if (d < 0.0) {
        duration = static_cast<float>(-d);
        rate = 1.0f / duration;
        noWait = true;
    }
    ObjectScriptControlCommands::Provider(T::kFieldFadeWithSound).StartFieldFade(fadeIn, follow, rate);
    if (sound != 0) {
        if (fadeIn) {
            SoundManager::IfExists(
                [&](SoundManager& manager) { manager.PlayOnFirstChannel(sound, T::kSoundChannel); });
            if (follow) {
                SetSoundPitch(T::kLowPitch, 0.0f);
                // Without waiting, no later call raises the pitch, so a timer starts one ramp from
                // the low pitch to 1.0 over the fade's duration.
                if (noWait) {
                    AddTimer(0.0, [duration] { SetSoundPitch(1.0f, duration); });
                    return 0;
                }
                return 1;
            }
        } else if (follow) {
            if (!noWait)
                return 1;
            // The pitch sinks over the whole fade and the sound is stopped only when that time is
            // up; stopping it here would cut the ramp off.
            SetSoundPitch(T::kLowPitch, duration);
            AddTimer(duration, [] { StopSound(); });
            return 0;
        } else {
            StopSound();
        }
    }
    // Reached with no sound, or with one that does not follow the fade: it has simply been started
    // or stopped above.
    return noWait ? 0 : 1;
}

}  // namespace

std::int32_t TimedFieldEffectCommands::FieldFadeWithSound(ScriptContext& context) {
    return GuardScriptCommand(context, "FieldFadeWithSound", [&] {
        if (context.IsFirstFrame())
            return StartFieldFade(context);
        const ScriptOperands& ops = context.GetInstructionOperands();
        IEventScriptProvider& view = ObjectScriptControlCommands::Provider(kFieldFadeWithSound);
        // Only the waiting mode gets here. A fade in leaves its sound playing at normal pitch,
        // while a fade out ends it.
        if (!view.IsFieldFading()) {
            if (ops.Int(2) != 0) {
                if (ops.Int(0) == 1)
                    SetSoundPitch(1.0f, 0.0f);
                else
                    StopSound();
            }
            return 0;
        }
        // Maps progress 0 to 1 onto pitch 0.3 to 1.0; progress 0.5 gives 0.5 * 0.7 + 0.3 = 0.65.
        SetSoundPitch(view.GetFieldFadeProgress() * (1.0f - kLowPitch) + kLowPitch, 0.0f);
        return 1;
    });
}

std::int32_t TimedFieldEffectCommands::ZoomScreenLayer(ScriptContext& context) {
    return GuardScriptCommand(context, "ZoomScreenLayer", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t choice = ops.Int(0);
        const double seconds = ops.Float(2);
        const auto secondFrom = static_cast<float>(ops.Float(3));
        const auto secondTo = static_cast<float>(ops.Float(4));
        if (context.IsFirstFrame()) {
            // Both zoom ends are clamped once and kept in registers, so a start of 0.0 becomes
            // 0.03. The second value's ends are not clamped and come from the operands on each
            // call.
            context.SetFloat(0, std::max(static_cast<double>(kMinZoom), ops.Float(0)));
            context.SetFloat(1, std::max(static_cast<double>(kMinZoom), ops.Float(1)));
            context.SetFloat(2, eng::Time::time());
        }
        // The share of the time elapsed, capped at 1. With 2 seconds and 0.5 elapsed it is 0.25,
        // so a zoom from 1 to 3 stands at 1.5. Zero seconds skips the division and goes straight
        // to the end values.
        const float t =
            seconds == 0.0
                ? 1.0f
                : std::min(1.0f, static_cast<float>((eng::Time::time() - context.GetFloat(2)) / seconds));
        const float zoom = eng::Mathf::Lerp(static_cast<float>(context.GetFloat(0)),
                                            static_cast<float>(context.GetFloat(1)), t);
        const float second = eng::Mathf::Lerp(secondFrom, secondTo, t);
        if (!CameraManager::HasInstance())
            throw eng::NullReferenceException("ZoomScreenLayer: there is no camera manager");
        const CameraManager& cameras = *CameraManager::Instance();
        const std::int32_t layer = choice != 0 ? 4 : 1;
        eng::Camera* camera = (choice != 0 ? cameras.GetCamera11() : cameras.GetCamera12()).get();
        // Any non-zero choice selects layer 4, but only exactly 1 passes the second value on.
        const bool passSecond = choice == 1;
        // The callback captures values, not references, and looks up the provider when it runs,
        // doing nothing if there is none.
        ScreenManager::Instance().SetLayerScale(
            layer, camera, zoom, [zoom, second, passSecond](eng::RenderTexture* target) {
                IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
                if (view == nullptr)
                    return;
                view->SetLayerTarget(target, zoom);
                if (passSecond)
                    view->SetLayerSecondValue(second);
            });
        // The exact comparison works because t is either the literal 1 or capped to exactly 1 by
        // std::min.
        return t != 1.0f ? 1 : 0;
    });
}

std::int32_t TimedFieldEffectCommands::AnimateParameter(ScriptContext& context) {
    return GuardScriptCommand(context, "AnimateParameter", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        std::optional<std::int32_t> index;
        const std::int32_t choice = ops.Int(0);
        // -1 leaves the index empty. The table has four entries, so 0 to 3 pass and 4 or -2 throws
        // before anything is animated.
        if (choice != -1) {
            if (choice < 0 || choice >= static_cast<std::int32_t>(kParameterTable.size()))
                throw eng::IndexOutOfRangeException(
                    fmt::format("The parameter table has no entry {}", choice));
            index = kParameterTable[static_cast<std::size_t>(choice)];
        }
        const std::string& name = ops.Text(0);
        double start = ops.Float(0);
        double end = ops.Float(1);
        const double seconds = ops.Float(2);
        // A colon in the name marks values given on a 0 to 255 scale: 51 becomes 0.2.
        if (name.find(':') != std::string::npos) {
            start /= 255.0;
            end /= 255.0;
        }
        // Stays default-constructed for negative seconds, which is how a stop is passed on. Zero
        // seconds gives a single key at time 0, so the end value is ignored.
        IEventScriptProvider::Keyframes keyframes;
        if (seconds == 0.0)
            keyframes = std::vector<std::pair<double, double>>{{0.0, start}};
        else if (seconds > 0.0)
            keyframes = std::vector<std::pair<double, double>>{{0.0, start}, {seconds, end}};
        const std::map<std::string, IEventScriptProvider::Keyframes> parameters{{name, std::move(keyframes)}};
        ObjectScriptControlCommands::Provider(kAnimateParameter)
            .AnimateParameters(std::string(kParameterTarget), index, parameters);
        return 0;
    });
}

std::int32_t TimedFieldEffectCommands::SwitchMapObjectSet(ScriptContext& context) {
    return GuardScriptCommand(context, "SwitchMapObjectSet", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t setIndex = ops.Int(0);
        const bool forward = ops.Int(1) == 0;
        const auto seconds = static_cast<float>(ops.Float(0));
        IEventScriptProvider& view = ObjectScriptControlCommands::Provider(kSwitchMapObjectSet);
        // The position is set before the entry is fetched below. ToMapCell works on the copies x
        // and y, because the flag tests the raw operands: both must be above 0, so cell (0, 5)
        // passes false.
        if (setIndex == MapObjectSetTable::kPositionedEntry) {
            const std::int32_t cellX = ops.Int(2);
            const std::int32_t cellY = ops.Int(3);
            std::int32_t x = cellX;
            std::int32_t y = cellY;
            view.ToMapCell(x, y);
            MapObjectSetTable::SetEntry2Position(cellX > 0 && cellY > 0, x, y);
        }
        const MapObjectSetEntry& set = MapObjectSetTable::Entry(setIndex);
        // Forward switches of the other sets get no completion timer.
        const bool timed = !forward || setIndex == MapObjectSetTable::kPositionedEntry;
        for (const MapObjectSetItem& item : set.items) {
            // An object destroyed since the set was filled is passed over.
            if (item.target) {
                // Going backward swaps the two values: an item with 1 and 2 changes from 1 to 2
                // forward and from 2 to 1 backward.
                const std::int32_t from = forward ? item.valueA : item.valueB;
                const std::int32_t to = forward ? item.valueB : item.valueA;
                if (item.extra)
                    view.ChangeObjectStateWith(*item.target, from, to, seconds, *item.extra);
                else
                    view.ChangeObjectState(*item.target, from, to, seconds);
            }
            // Stands outside the target check, so an item whose object is gone still adds its
            // timer. The callback names no object: it asks whichever provider is current when it
            // fires to complete the states.
            if (timed)
                AddTimer(seconds, [] {
                    if (IEventScriptProvider* current = EventCommandSeams::Current().ScriptProvider())
                        current->CompleteObjectStates();
                });
        }
        // Zero means the set has no such value; otherwise it is applied in both directions.
        if (set.finalValue != 0)
            view.ApplySetValue(set.finalValue);
        if (seconds == 0.0f) {
            // Every map object shows its state again; the first error of one ends the walk.
            for (FieldObjectMember* member :
                 ObjectGroupRegistry::Instance().GetAllOfType<FieldObjectMember>()) {
                // Members without a game object or without a map object component are skipped.
                eng::GameObject* object = member->gameObject();
                if (auto* mapObject =
                        object != nullptr ? object->GetComponent<MapObjectComponent>() : nullptr)
                    mapObject->Refresh();
            }
        }
        return 0;
    });
}

std::int32_t TimedFieldEffectCommands::ShowLocationCaption(ScriptContext& context) {
    return GuardScriptCommand(context, "ShowLocationCaption", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::string first = ops.Text(0);
        const std::string second = ops.Text(1);
        eng::Engine::Current().Service<LocationCaptionHolder>().caption.Show(first, second);
        // The command does not wait for the caption: it returns 0 in this same call, after storing
        // both keys in the user data.
        AddTimer(kCaptionSeconds,
                 [] { eng::Engine::Current().Service<LocationCaptionHolder>().caption.Close(); });
        UserDataManager& user = UserDataManager::Instance();
        user.SetLocationKeyA(first);
        user.SetLocationKeyB(second);
        return 0;
    });
}

}  // namespace game
