/*
 * Runs the sound commands of a script as small steps over the sound manager. Commands that may
 * wait pass through StartAndWait, which calls a start function on the first frame and hands later
 * frames to WaitUntil; pure waits go to WaitUntil directly. What differs between commands is
 * passed in as plain function pointers, so whatever must outlive a frame lives in the context's
 * registers, not in the functions. LoadSoundOperands fills those registers, and therefore has to
 * run before a step reads a float or the third int from them.
 */
#include "game/event/commands/SoundScriptCommands.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/MathUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/UserSettings.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

using S = SoundScriptCommands;

// GuardScriptCommand, and a sound the sound table lacks as a stopping ScriptException naming the command.
template <class Body>
std::int32_t GuardSoundCommand(ScriptContext& context, const char* command, Body&& body) {
    // The missing sound is caught inside the guarded body, so GuardScriptCommand meets a
    // ScriptException that already carries the command, the script class and its index, and not
    // the raw lookup error.
    return GuardScriptCommand(context, command, [&]() -> std::int32_t {
        try {
            return body();
        } catch (const DataNotFoundException& error) {
            throw ScriptException(fmt::format("Missing sound in {} of {} {}: {}", command,
                                              context.ClassName(), context.Index, error.what()));
        }
    });
}

// Asks for the instance on each call and throws when there is none, so callers can use the
// reference without a null test of their own.
SoundManager& SoundScriptManager() {
    if (!SoundManager::HasInstance())
        throw eng::NullReferenceException("there is no sound manager");
    return *SoundManager::Instance();
}

// The range is tested on the signed number before the cast to size_t, because a negative channel
// would otherwise turn into a huge index. With two entries in the map, 0 and 1 pass while -1 and 2
// throw.
std::int32_t SoundScriptChannel(const std::array<std::int32_t, 2>& map, std::int32_t channel) {
    if (channel < 0 || channel >= static_cast<std::int32_t>(map.size()))
        throw eng::IndexOutOfRangeException(fmt::format("channel {} is not 0 or 1", channel));
    return map[static_cast<std::size_t>(channel)];
}

std::int32_t SoundScriptLocal(std::int32_t variable) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, variable);
}

float SoundScriptFloat(const ScriptContext& context, int n) {
    return static_cast<float>(context.GetFloat(n));
}

void SoundScriptLogMusic(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Event music: " + text);
}

// The operand as it stands, the handle the effect was started with, the handle of a local variable.
std::int32_t SelectOperand(const ScriptContext&, std::int32_t operand) {
    return operand;
}
// Ignores the operand, which is the effect's id, and reads the handle StartEffect left in int
// register 0. The wait then follows the one sound this command started and not other sounds with
// the same id.
std::int32_t SelectStartedHandle(const ScriptContext& context, std::int32_t) {
    return context.GetInt(0);
}
// The local is read again at each poll, so a script that overwrites the variable during the wait
// makes the wait follow the new handle.
std::int32_t SelectLocalHandle(const ScriptContext&, std::int32_t operand) {
    return SoundScriptLocal(operand);
}

bool MusicLoaded(const ScriptContext&, std::int32_t id) {
    return SoundScriptManager().IsLoaded(SoundKind::Music, id);
}
bool EffectLoaded(const ScriptContext&, std::int32_t id) {
    return SoundScriptManager().IsLoaded(SoundKind::Effect, id);
}
// Takes the script's channel number, not a mapped one, since the mapping happens here. The result
// is negated because a wait is done when the channel is no longer active.
bool MusicChannelFree(const ScriptContext&, std::int32_t channel) {
    return !SoundScriptManager().IsMusicChannelActive(SoundScriptChannel(S::MusicChannelMap, channel));
}
bool FirstChannelFree(const ScriptContext&, std::int32_t channel) {
    return !SoundScriptManager().IsFirstChannelActive(SoundScriptChannel(S::ChannelSoundMap, channel));
}
bool HandleEnded(const ScriptContext&, std::int32_t handle) {
    return !SoundScriptManager().IsActiveByHandle(handle);
}
// Float register 0 holds the time at which StartVolumeFade ran, so the length has to come from the
// instruction's own first float. A fade of 2.0 seconds recorded at 10.0 is over once the context's
// time reaches 12.0.
bool VolumeFadeOver(const ScriptContext& context, std::int32_t) {
    return context.Timing.StartTime - context.GetFloat(0) >= context.GetInstructionOperands().Float(0);
}

void StoreNothing(std::int32_t, std::int32_t) {}
// The handle kept in the local is what the stop, pause, pitch and wait commands for effects look
// up later, so the script must keep that variable unchanged for as long as it wants to control the
// sound.
void StoreInLocal(std::int32_t variable, std::int32_t handle) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, variable, handle);
}

std::int32_t StartMusicPreload(ScriptContext&, std::int32_t id) {
    SoundScriptManager().PreloadMusic(id);
    return 0;
}
std::int32_t StartEffectPreload(ScriptContext&, std::int32_t id) {
    SoundScriptManager().PreloadSe(id);
    return 0;
}

// Waiting reads the channel from I2: without it the wait could never be told, so nothing may play.
void RefuseWaitWithoutChannel(const ScriptContext& context, std::string_view command) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    if (operands.Ints.size() == 2 && operands.Ints[1] == 0)
        throw ScriptException(
            fmt::format("{} of {} {} waits for the channel its third int names, and it has "
                        "none: nothing is played",
                        command, context.ClassName(), context.Index));
}

// The channel I2 names, or 0 with an error line when there is none.
std::int32_t ChannelOrFirst(ScriptContext& context, std::string_view command) {
    S::LoadSoundOperands(context);
    if (context.GetInt(2) < 0) {
        eng::Debug::LogError(fmt::format("{} of {} {} names no channel (its third int): channel 0 plays",
                                         command, context.ClassName(), context.Index));
        context.SetInt(2, 0);
    }
    return context.GetInt(2);
}

std::int32_t StartMusic(ScriptContext& context, std::int32_t id) {
    // The channel is worked out in a statement of its own because ChannelOrFirst also fills the
    // float registers. Moved into the argument list of PlayMusic, it could run after the floats
    // were read, as C++ leaves the order of arguments open.
    const std::int32_t channel =
        SoundScriptChannel(S::MusicChannelMap, ChannelOrFirst(context, S::kPlayMusic));
    const std::int32_t handle =
        SoundScriptManager().PlayMusic(id, channel, SoundScriptFloat(context, 0),
                                       SoundScriptFloat(context, 1), SoundScriptFloat(context, 2));
    SoundScriptLogMusic(fmt::format("music {} on channel {} (handle {})", id, channel, handle));
    return 0;
}

std::int32_t StartChannelSound(ScriptContext& context, std::int32_t id) {
    const std::int32_t channel =
        SoundScriptChannel(S::ChannelSoundMap, ChannelOrFirst(context, S::kPlayChannelSound));
    SoundScriptManager().PlayOnFirstChannel(id, channel, SoundScriptFloat(context, 0),
                                            SoundScriptFloat(context, 1), SoundScriptFloat(context, 2));
    return 0;
}

std::int32_t StartEffect(ScriptContext& context, std::int32_t id) {
    S::LoadSoundOperands(context);
    const std::int32_t handle = SoundScriptManager().PlaySe(
        id, SoundScriptFloat(context, 0), SoundScriptFloat(context, 1), SoundScriptFloat(context, 2));
    // Register 0 carries the handle to the later frames for SelectStartedHandle, while the
    // returned value is what StartAndWait stores in the script's local when the command does not
    // wait.
    context.SetInt(0, handle);
    return handle;
}

std::int32_t StartVolumeFade(ScriptContext& context, std::int32_t kindOperand) {
    S::LoadSoundOperands(context);
    const ScriptOperands& operands = context.GetInstructionOperands();
    const double seconds = operands.Float(0);
    const double level = operands.Float(1);
    // Any nonzero operand picks category 5, so 1 and -3 mean the same; only 0 picks category 1.
    const std::int32_t category = kindOperand != 0 ? 5 : 1;
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    if (settings == nullptr)
        throw eng::NullReferenceException("the user data holds no settings");
    const float stored = category == 5 ? settings->GetVolumeC() : settings->GetVolumeB();
    // The script's level is a share of the player's setting, so a script cannot go above what the
    // player chose. The product is then brought from a scale of 0 to 10 down to 0 to 1: level 0.5
    // with a stored 8 gives 4, which becomes 0.4, and a level of 3 counts as 1.
    const float volume =
        MathUtil::Remap(std::clamp(static_cast<float>(level), 0.0f, 1.0f) * stored, 0.0f, 10.0f, 0.0f, 1.0f);
    // Must follow LoadSoundOperands, which writes the fade length into this same register.
    // VolumeFadeOver measures the elapsed time from the value stored here.
    context.SetFloat(0, context.Timing.StartTime);
    SoundScriptManager().SetCategoryVolume(category, volume, static_cast<float>(seconds));
    return 0;
}

// Mode I1 = 0 (with two ints or more) resumes; anything else suspends.
bool ResumeMode(const ScriptOperands& operands) {
    return operands.Ints.size() >= 2 && operands.Ints[1] == 0;
}

}  // namespace

// Each register is written even when its operand is missing, so no value from an earlier use of
// the registers remains. Int register 0 is left alone, which lets RestartMusic and StartEffect
// keep their own value there. Ints 7, 1 with the single float 0.5 give -1 in int register 2 and
// 0.5, 0, 0 in the floats.
void SoundScriptCommands::LoadSoundOperands(ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    context.SetInt(2, operands.Ints.size() > 2 ? operands.Ints[2] : -1);
    for (int n = 0; n < 3; ++n)
        context.SetFloat(n, static_cast<std::size_t>(n) < operands.Floats.size()
                                ? operands.Floats[static_cast<std::size_t>(n)]
                                : 0.0);
}

std::int32_t SoundScriptCommands::WaitUntil(ScriptContext& context, const char* command, DoneFunc isDone,
                                            SelectFunc select, std::size_t operandIndex) {
    return GuardSoundCommand(context, command, [&]() -> std::int32_t {
        // The operand is read even when the selector ignores it, so the instruction needs an int
        // at this index in any case. A result of 1 keeps the command waiting and 0 lets the script
        // go on.
        const std::int32_t operand = context.GetInstructionOperands().Int(operandIndex);
        return isDone(context, select(context, operand)) ? 0 : 1;
    });
}

std::int32_t SoundScriptCommands::StartAndWait(ScriptContext& context, const char* command, StartFunc start,
                                               DoneFunc isDone, StoreFunc store, SelectFunc select,
                                               std::size_t operandIndex) {
    // Later frames must not reach the start function, or the sound would be started again on each
    // poll.
    if (!context.IsFirstFrame())
        return WaitUntil(context, command, isDone, select, operandIndex);
    return GuardSoundCommand(context, command, [&]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t result = start(context, operands.Int(0));
        // For an effect, int 30 alone starts it and stores nothing; 30, 1, 5 puts its handle in
        // local 5; 30, 0 waits. The register tested for the store was filled by the start
        // function, and -1 there means the script named no variable.
        if (operands.Ints.size() >= 2) {
            if (operands.Ints[1] == 0)
                return 1;
            if (context.GetInt(2) >= 0)
                store(context.GetInt(2), result);
        }
        return 0;
    });
}

std::int32_t SoundScriptCommands::PreloadMusic(ScriptContext& context) {
    return StartAndWait(context, "PreloadMusic", &StartMusicPreload, &MusicLoaded, &StoreNothing,
                        &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::PreloadSoundEffect(ScriptContext& context) {
    return StartAndWait(context, "PreloadSoundEffect", &StartEffectPreload, &EffectLoaded, &StoreNothing,
                        &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::PlayMusic(ScriptContext& context) {
    // Tested before StartAndWait, so a refused command makes no sound, and only on the first
    // frame, as that is the one on which something would start.
    if (context.IsFirstFrame())
        RefuseWaitWithoutChannel(context, kPlayMusic);
    // Operand index 2 makes the later polls read the channel from the third int, where the preload
    // commands poll the id at index 0.
    return StartAndWait(context, "PlayMusic", &StartMusic, &MusicChannelFree, &StoreNothing, &SelectOperand,
                        2);
}

std::int32_t SoundScriptCommands::PlayChannelSound(ScriptContext& context) {
    if (context.IsFirstFrame())
        RefuseWaitWithoutChannel(context, kPlayChannelSound);
    return StartAndWait(context, "PlayChannelSound", &StartChannelSound, &FirstChannelFree, &StoreNothing,
                        &SelectOperand, 2);
}

std::int32_t SoundScriptCommands::PlaySoundEffect(ScriptContext& context) {
    // StoreInLocal is given only here, since an effect is the one sound a script addresses by
    // handle; music and channel sounds are addressed by channel number.
    return StartAndWait(context, "PlaySoundEffect", &StartEffect, &HandleEnded, &StoreInLocal,
                        &SelectStartedHandle, 0);
}

std::int32_t SoundScriptCommands::FadeCategoryVolume(ScriptContext& context) {
    return StartAndWait(context, "FadeCategoryVolume", &StartVolumeFade, &VolumeFadeOver, &StoreNothing,
                        &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::WaitMusicLoaded(ScriptContext& context) {
    return WaitUntil(context, "WaitMusicLoaded", &MusicLoaded, &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::WaitSoundEffectLoaded(ScriptContext& context) {
    return WaitUntil(context, "WaitSoundEffectLoaded", &EffectLoaded, &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::WaitMusicEnd(ScriptContext& context) {
    return WaitUntil(context, "WaitMusicEnd", &MusicChannelFree, &SelectOperand, 0);
}

std::int32_t SoundScriptCommands::WaitSoundEffectEnd(ScriptContext& context) {
    return WaitUntil(context, "WaitSoundEffectEnd", &HandleEnded, &SelectLocalHandle, 0);
}

std::int32_t SoundScriptCommands::StopMusic(ScriptContext& context) {
    return GuardSoundCommand(context, "StopMusic", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        const std::int32_t channel =
            SoundScriptChannel(MusicChannelMap, context.GetInstructionOperands().Int(0));
        SoundScriptManager().StopMusicChannel(channel, SoundScriptFloat(context, 0));
        SoundScriptLogMusic(fmt::format("channel {} stopped", channel));
        return 0;
    });
}

std::int32_t SoundScriptCommands::StopChannelSound(ScriptContext& context) {
    return GuardSoundCommand(context, "StopChannelSound", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        SoundScriptManager().StopFirstChannel(
            SoundScriptChannel(ChannelSoundMap, context.GetInstructionOperands().Int(0)),
            SoundScriptFloat(context, 0));
        return 0;
    });
}

std::int32_t SoundScriptCommands::StopSoundEffect(ScriptContext& context) {
    return GuardSoundCommand(context, "StopSoundEffect", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        // The operand is the number of a local variable, not the handle itself: with 5 as the
        // operand, the sound whose handle stands in local 5 is stopped.
        SoundScriptManager().StopByHandle(SoundScriptLocal(context.GetInstructionOperands().Int(0)),
                                          SoundScriptFloat(context, 0));
        return 0;
    });
}

std::int32_t SoundScriptCommands::PauseMusic(ScriptContext& context) {
    return GuardSoundCommand(context, "PauseMusic", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t channel = SoundScriptChannel(MusicChannelMap, operands.Int(0));
        SoundManager& sound = SoundScriptManager();
        // Read before the channel is changed, because afterwards the old state could not be told
        // and the log test below needs it.
        const bool wasPaused = sound.IsMusicChannelPaused(channel);
        const bool resume = ResumeMode(operands);
        if (resume)
            sound.UpdateMusicChannel(channel, SoundScriptFloat(context, 0));
        else
            sound.AdjustMusicChannel(channel, SoundScriptFloat(context, 0));
        // Logs only a real change on an active channel. Paused and resuming, or playing and
        // suspending, make the two flags equal; suspending what is already suspended gives true
        // against false and writes nothing.
        if (wasPaused == resume && sound.IsMusicChannelActive(channel))
            SoundScriptLogMusic(fmt::format("channel {} {}", channel, resume ? "resumed" : "suspended"));
        return 0;
    });
}

std::int32_t SoundScriptCommands::PauseChannelSound(ScriptContext& context) {
    return GuardSoundCommand(context, "PauseChannelSound", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t channel = SoundScriptChannel(ChannelSoundMap, operands.Int(0));
        if (ResumeMode(operands))
            SoundScriptManager().UpdateFirstChannel(channel, SoundScriptFloat(context, 0));
        else
            SoundScriptManager().AdjustFirstChannel(channel, SoundScriptFloat(context, 0));
        return 0;
    });
}

std::int32_t SoundScriptCommands::PauseSoundEffect(ScriptContext& context) {
    return GuardSoundCommand(context, "PauseSoundEffect", [&]() -> std::int32_t {
        LoadSoundOperands(context);
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t handle = SoundScriptLocal(operands.Int(0));
        if (ResumeMode(operands))
            SoundScriptManager().ResumeByHandle(handle, SoundScriptFloat(context, 0));
        else
            SoundScriptManager().PauseByHandle(handle, SoundScriptFloat(context, 0));
        return 0;
    });
}

std::int32_t SoundScriptCommands::SetMusicPitch(ScriptContext& context) {
    // The floats are taken straight from the instruction and not from the registers, so this
    // command leaves the work registers untouched.
    const ScriptOperands& operands = context.GetInstructionOperands();
    SoundScriptManager().SetMusicChannelPitch(SoundScriptChannel(MusicChannelMap, operands.Int(0)),
                                              static_cast<float>(operands.Float(0)),
                                              static_cast<float>(operands.Float(1)));
    return 0;
}

std::int32_t SoundScriptCommands::SetChannelSoundPitch(ScriptContext& context) {
    const ScriptOperands& operands = context.GetInstructionOperands();
    SoundScriptManager().SetFirstChannelPitch(SoundScriptChannel(ChannelSoundMap, operands.Int(0)),
                                              static_cast<float>(operands.Float(0)),
                                              static_cast<float>(operands.Float(1)));
    return 0;
}

std::int32_t SoundScriptCommands::SetSoundEffectPitch(ScriptContext& context) {
    // Going through the registers is what turns a missing pitch or duration into 0 here.
    LoadSoundOperands(context);
    SoundScriptManager().SetPitchByHandle(SoundScriptLocal(context.GetInstructionOperands().Int(0)),
                                          SoundScriptFloat(context, 0), SoundScriptFloat(context, 1));
    return 0;
}

std::int32_t SoundScriptCommands::RestartMusic(ScriptContext& context) {
    SoundManager& sound = SoundScriptManager();
    // Second frame: the id and the fade are still in the registers from the first one. The
    // operands are not loaded again, and int register 0 is now the only record of which piece was
    // playing.
    if (!context.IsFirstFrame()) {
        sound.PlayMusic(context.GetInt(0), 0, SoundScriptFloat(context, 0), 0.0f, 0.0f);
        SoundScriptLogMusic(fmt::format("music {} on channel 0 from its beginning", context.GetInt(0)));
        return 0;
    }
    LoadSoundOperands(context);
    // The id is saved before the channel is stopped, while the channel can still name its piece.
    // An id of 0 means there is nothing to restart, so the command ends without a stop or a second
    // frame.
    context.SetInt(0, sound.GetMusicChannelSoundId(0));
    if (context.GetInt(0) == 0)
        return 0;
    sound.StopMusicChannel(0, 0.0f);
    return 1;
}

}  // namespace game
