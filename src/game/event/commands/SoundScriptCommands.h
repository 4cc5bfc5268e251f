#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The script commands that preload, play, stop, suspend, resume and re-pitch music, channel sounds and sound
// effects through the sound manager, fade a sound category's volume, and wait for any of these. A script
// names a channel by its number, 0 or 1 (through MusicChannelMap and ChannelSoundMap, so another number is
// an index error), and a sound effect by the local variable (kind 11) holding the handle it was started
// with. Every handler takes only the context, so the object table registers the same handlers.
//
// The play commands read ints 0 the id, 1 the mode (0: wait until it has ended; absent or any other value:
// go on at once, and store an effect's handle in local I2), 2 the channel or the variable, and floats 0-2
// the engine's fade, start value and pan. A waiting command never completes on its first frame. Work
// registers: int 0 the effect's handle (or the remembered music id), int 2 the third int (-1 without one),
// floats 0-2 the first three floats (0 for each one missing), float 0 also the volume fade's start.
// A missing operand, a channel outside 0 and 1 or a missing sound table entry stops the script with a
// ScriptException naming the command.
class SoundScriptCommands {
public:
    static constexpr std::string_view kPreloadMusic = "PreloadMusic";
    static constexpr std::string_view kPreloadSoundEffect = "PreloadSoundEffect";
    static constexpr std::string_view kPlayMusic = "PlayMusic";
    static constexpr std::string_view kPlayChannelSound = "PlayChannelSound";
    static constexpr std::string_view kPlaySoundEffect = "PlaySoundEffect";
    static constexpr std::string_view kFadeCategoryVolume = "FadeCategoryVolume";
    static constexpr std::string_view kWaitMusicLoaded = "WaitMusicLoaded";
    static constexpr std::string_view kWaitSoundEffectLoaded = "WaitSoundEffectLoaded";
    static constexpr std::string_view kWaitMusicEnd = "WaitMusicEnd";
    static constexpr std::string_view kWaitSoundEffectEnd = "WaitSoundEffectEnd";
    static constexpr std::string_view kStopMusic = "StopMusic";
    static constexpr std::string_view kStopChannelSound = "StopChannelSound";
    static constexpr std::string_view kStopSoundEffect = "StopSoundEffect";
    static constexpr std::string_view kPauseMusic = "PauseMusic";
    static constexpr std::string_view kPauseChannelSound = "PauseChannelSound";
    static constexpr std::string_view kPauseSoundEffect = "PauseSoundEffect";
    static constexpr std::string_view kSetMusicPitch = "SetMusicPitch";
    static constexpr std::string_view kSetChannelSoundPitch = "SetChannelSoundPitch";
    static constexpr std::string_view kSetSoundEffectPitch = "SetSoundEffectPitch";
    static constexpr std::string_view kRestartMusic = "RestartMusic";

    // A script's channel number to the channel of the music group and of the first channel group.
    static constexpr std::array<std::int32_t, 2> MusicChannelMap{0, 1};
    static constexpr std::array<std::int32_t, 2> ChannelSoundMap{0, 1};

    // Start loading the entry I0 (music / sound effect) and, with I1 = 0, wait until it has loaded.
    static std::int32_t PreloadMusic(ScriptContext& context);
    static std::int32_t PreloadSoundEffect(ScriptContext& context);
    // Music I0 on music channel I2 (channel sound: the first channel group). Without I2 the error log gets
    // a line and channel 0 plays; waiting (I1 = 0) without I2 is refused before anything plays.
    static std::int32_t PlayMusic(ScriptContext& context);
    static std::int32_t PlayChannelSound(ScriptContext& context);
    // Effect I0; its handle (0 when nothing played) goes into local I2 when not waiting.
    static std::int32_t PlaySoundEffect(ScriptContext& context);
    // Category 5 (I0 not 0) or 1 to F1 (0 to 1) of the player's stored volume for it, over F0 seconds.
    static std::int32_t FadeCategoryVolume(ScriptContext& context);
    // Poll from the first frame: entry I0 loaded; music channel I0 free; the effect of local I0 ended.
    static std::int32_t WaitMusicLoaded(ScriptContext& context);
    static std::int32_t WaitSoundEffectLoaded(ScriptContext& context);
    static std::int32_t WaitMusicEnd(ScriptContext& context);
    static std::int32_t WaitSoundEffectEnd(ScriptContext& context);
    // I0 the channel or variable, F0 the fade.
    static std::int32_t StopMusic(ScriptContext& context);
    static std::int32_t StopChannelSound(ScriptContext& context);
    static std::int32_t StopSoundEffect(ScriptContext& context);
    // I1 = 0 (two ints or more) resumes, else suspends; a resume of what is not suspended and a suspend of
    // what already is change nothing.
    static std::int32_t PauseMusic(ScriptContext& context);
    static std::int32_t PauseChannelSound(ScriptContext& context);
    static std::int32_t PauseSoundEffect(ScriptContext& context);
    // F0 the pitch over F1 seconds (both needed for the channels; missing ones are 0 for an effect).
    static std::int32_t SetMusicPitch(ScriptContext& context);
    static std::int32_t SetChannelSoundPitch(ScriptContext& context);
    static std::int32_t SetSoundEffectPitch(ScriptContext& context);
    // Music channel 0's piece from its beginning: stopped this frame, started again (fade F0) the next.
    // Nothing on the channel ends the command at once.
    static std::int32_t RestartMusic(ScriptContext& context);

    // Int register 2 := I2 (or -1), float registers 0-2 := F0-F2 (or 0).
    static void LoadSoundOperands(ScriptContext& context);

    // What the shared steps are given. `select` turns the operand into what `isDone` tests.
    using StartFunc = std::int32_t (*)(ScriptContext& context, std::int32_t id);
    using DoneFunc = bool (*)(const ScriptContext& context, std::int32_t value);
    using StoreFunc = void (*)(std::int32_t variable, std::int32_t result);
    using SelectFunc = std::int32_t (*)(const ScriptContext& context, std::int32_t operand);

    // 0 when isDone(select(int operand operandIndex)), else 1.
    static std::int32_t WaitUntil(ScriptContext& context, const char* command, DoneFunc isDone,
                                  SelectFunc select, std::size_t operandIndex);
    // First frame: start(I0); with two ints or more, I1 = 0 waits (1), else store(int register 2, result)
    // when that is 0 or more; then 0. Later frames: WaitUntil.
    static std::int32_t StartAndWait(ScriptContext& context, const char* command, StartFunc start,
                                     DoneFunc isDone, StoreFunc store, SelectFunc select,
                                     std::size_t operandIndex);
};

}  // namespace game
