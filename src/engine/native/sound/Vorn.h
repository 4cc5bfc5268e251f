#pragma once

#include <cstdint>

#include "engine/native/sound/VornTypes.h"

// The entry points of the native sound engine `vorn`, as the game calls them: plain C-style functions over
// opaque handles, answering through out-parameters and 32-bit result codes. This is the stand-in: a
// deterministic engine without audio (VornFake keeps its world and call log; VornData documents the
// configuration and bank formats).
//
// What it keeps to:
// - Handles are never 0 and never reused within a run; a call on handle 0 or on a handle of another kind does
//   nothing and answers kVornUnknownHandle (queries answer 0).
// - Bytes handed to vornInitialize and vornCreateBank are read by the size of their NativeMemory block, never
//   past it; an address that is no NativeMemory block is refused. The configuration is parsed during the
//   call; a bank keeps pointing at its bytes, and destroying a bank whose block was freed first is logged as
//   an error.
// - A sound is 1 (ready) once created, 2 while it plays, 3 while suspended and 0 once it has ended or been
//   stopped. Time runs in unscaled frame time and stands still while the engine is suspended. A stop or a
//   suspension with a transition time takes effect once that time has run out (the state stays 2 meanwhile);
//   with 0 seconds it takes effect at once. The two floats of vornSoundPlay are the fade-in time (kept) and
//   the start position in seconds.
// - Destroying a bank ends its sounds at once.
// - Volumes, pitch, pan and the other settings are kept per object and answered back; they change no timing.
// - Categories, effect presets, events and buses come from the configuration; a category's stop, suspend and
//   resume act on the sounds whose bank item names that category.
// - While the engine is inactive (before vornInitialize, after vornRelease, without a device) every call
//   except vornInitialize and the activity queries does nothing and answers kVornInactive or 0.
namespace eng::vorn {

// --- engine
// ---------------------------------------------------------------------------------------------------
// kVornOk, or kVornFailed when already active (nothing changes), kVornInactive without a device, kVornBadData
// for a configuration that does not parse.
VornResult vornInitialize(const void* configuration, std::int32_t arg1, std::int32_t arg2, std::int32_t arg3,
                          std::int32_t arg4, std::int32_t arg5, std::int32_t arg6, std::int32_t arg7,
                          std::int32_t arg8, VornBool flag1, VornBool flag2);
void vornRelease();
VornBool vornIsActive();
VornBool vornIsSuspended();
VornResult vornSuspend();
VornResult vornResume();
VornResult vornSetMasterVolume(float volume, float seconds);
float vornGetMasterVolume();
VornResult vornSetMasterPitch(float pitch, float seconds);
float vornGetMasterPitch();
VornBool vornResultSucceeded(VornResult code);
VornBool vornResultFailed(VornResult code);

// --- positional layer
// ----------------------------------------------------------------------------------------
VornResult vornLayInitialize();
void vornLayRelease();
VornBool vornLayIsActive();
VornResult vornLayListenerSetTransformation(float px, float py, float pz, float fx, float fy, float fz,
                                            float ux, float uy, float uz, VornBool apply);
// Positioned objects: like the bank creations below (the out handle is 0 on failure), marked positioned.
void vornLayCreateDynamicSoundObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                     std::int64_t reserved);
void vornLayCreateDynamicSoundObjectWithDetailParam(VornHandle* outSound, VornHandle bank,
                                                    std::uint32_t index, const VornDetailParam* detail,
                                                    std::int64_t reserved);
void vornLayCreateDynamicMusicObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                     std::int64_t reserved);
void vornLayCreateDynamicInstrumentObject(VornHandle* outSound, VornHandle bank, std::uint32_t index,
                                          std::int64_t reserved);

// --- banks
// ----------------------------------------------------------------------------------------------------
VornResult vornCreateBank(VornHandle* outBank, const void* bytes);
// The flag is recorded only: the bank's sounds end in either case.
VornResult vornBankDestroy(VornHandle bank, VornBool flag);
// The item at `index` must be of the kind created (kVornWrongItem otherwise); the out handle is 0 on failure.
VornResult vornBankCreateSound(VornHandle bank, VornHandle* outSound, std::int32_t index,
                               std::int32_t reserved, std::int64_t reserved2);
VornResult vornBankCreateMusic(VornHandle bank, VornHandle* outSound, std::int32_t index,
                               std::int32_t reserved, std::int64_t reserved2);
VornResult vornBankCreateInstrument(VornHandle bank, VornHandle* outSound, std::int32_t index,
                                    std::int64_t reserved);

// --- sounds
// ---------------------------------------------------------------------------------------------------
VornResult vornSoundPlay(VornHandle sound, float fadeSeconds, float startSeconds);
VornResult vornSoundStop(VornHandle sound, float seconds);
VornResult vornSoundSuspend(VornHandle sound, float seconds);
VornResult vornSoundResume(VornHandle sound, float seconds);
std::int32_t vornSoundGetState(VornHandle sound);
VornResult vornSoundSetVolume(VornHandle sound, float volume, float seconds);
VornResult vornSoundSetPitch(VornHandle sound, float pitch, float seconds);
VornResult vornSoundSetPanning(VornHandle sound, float pan, float seconds);
VornResult vornSoundGetVolume(VornHandle sound, float* out);
VornResult vornSoundGetPitch(VornHandle sound, float* out);
VornResult vornSoundGetElapsedTime(VornHandle sound, float* out);
VornResult vornSoundGetPlayLength(VornHandle sound, float* out);
VornResult vornSoundGetNowSourceVolume(VornHandle sound, float* out);
VornResult vornSoundGetSwitchValue(VornHandle sound, float* out);
VornResult vornSoundSetSwitchValue(VornHandle sound, float value);
VornResult vornSoundSetZeroOne(VornHandle sound, std::int32_t index, float value, float seconds);
VornResult vornSoundSetEnableLowpass(VornHandle sound, VornBool enable);
VornResult vornSoundSetPanSmoothing(VornHandle sound, VornBool enable);
VornResult vornSoundSetVolumeSmoothing(VornHandle sound, VornBool enable);
VornResult vornSoundSetLowpassValue(VornHandle sound, float value, float seconds);
VornResult vornSoundSetPosition(VornHandle sound, float x, float y, float z, VornBool apply);

// --- music
// ---------------------------------------------------------------------------------------------------- The
// play calls start the piece from the start (PlayFrom: at the given section; PlayFromTiming: at the position
// the timing stands for); the other integers are recorded.
VornResult vornMusicPlayFrom(VornHandle sound, std::int32_t section, std::int32_t a, float fadeSeconds,
                             std::int32_t b);
VornResult vornMusicPlayFromTiming(VornHandle sound, std::int32_t bar, std::int32_t beat, std::int32_t unit,
                                   float fadeSeconds, std::int32_t a, std::int32_t b);
VornResult vornMusicJumpTo(VornHandle sound, std::int32_t section, std::int32_t a, std::int32_t b,
                           std::int32_t c);
VornResult vornMusicSetNextSection(VornHandle sound, std::int32_t section);
VornResult vornMusicSetNextSectionByName(VornHandle sound, const char* section);
VornResult vornMusicSetNextSectionAndTiming(VornHandle sound, std::int32_t section, std::int32_t a,
                                            std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                                            VornBool flag);
VornResult vornMusicSetNextSectionAndTimingByName(VornHandle sound, const char* section, std::int32_t a,
                                                  std::int32_t b, std::int32_t c, std::int32_t d,
                                                  std::int32_t e, VornBool flag);
VornResult vornMusicSetMode(VornHandle sound, std::int32_t mode);
VornResult vornMusicSetModeByName(VornHandle sound, const char* mode);
VornResult vornMusicBlendMode(VornHandle sound, std::int32_t mode, float a, float b);
VornResult vornMusicBlendModeByName(VornHandle sound, const char* mode, float a, float b);
VornResult vornMusicSyncTo(VornHandle sound, std::int32_t a, float b);
VornResult vornMusicSyncToByName(VornHandle sound, const char* name, float b);
VornResult vornMusicSetNextMusic(VornHandle sound, VornHandle next, std::int32_t a, std::int32_t b);
VornResult vornMusicSetLayerVolume(VornHandle sound, std::int32_t layer, float volume, float seconds);
float vornMusicGetPlaySec(VornHandle sound);
float vornMusicGetTransitionPlaySec(VornHandle sound);
std::int32_t vornGetNumSections(VornHandle sound);
std::int32_t vornGetNumModes(VornHandle sound);
std::int32_t vornMusicGetTransitionState(VornHandle sound);
std::int32_t vornMusicGetModeState(VornHandle sound);
// Units played since the start (four units to a beat).
std::int32_t vornMusicGetMusicalTime(VornHandle sound);
float vornMusicGetTempo(VornHandle sound);
std::int32_t vornMusicGetSectionIndex(VornHandle sound);
std::int32_t vornMusicGetNextSectionIndex(VornHandle sound);
std::int32_t vornMusicGetModeIndex(VornHandle sound);
std::int32_t vornMusicGetUnitPerBar(VornHandle sound);
std::int32_t vornMusicGetUnitPerBeat(VornHandle sound);
std::int32_t vornGetNumLayers(VornHandle sound);
// Bars of four beats of four units, counted from 0.
VornTimingRecord vornMusicCalcCurrentTiming(VornHandle sound);
VornTimingRecord vornMusicGetNear(VornHandle sound);
VornTimingRecord vornMusicGetJust(VornHandle sound);
// Writes the name, at most 15 bytes and a zero, into the 16-byte buffer; a negative code when the index has
// no name (the buffer then holds the empty text).
std::int32_t vornGetSectionName(VornHandle sound, char* buffer16, std::int32_t index);
std::int32_t vornGetModeName(VornHandle sound, char* buffer16, std::int32_t index);

// --- instruments
// ----------------------------------------------------------------------------------------------
VornResult vornInstrumentPlay(VornHandle sound, VornHandle followMusic, std::int32_t a, std::int32_t b,
                              float fadeSeconds);
float vornInstrumentGetPlaySec(VornHandle sound);
float vornInstrumentGetQuantizedPlaySec(VornHandle sound);
VornTimingRecord vornInstrumentGetQuantizedTiming(VornHandle sound);

// --- categories
// ----------------------------------------------------------------------------------------------- Info
// queries: `buffer` holds *count records of 260 bytes (VornInfoRecord); on return *count holds the number
// written, never more than it held on entry.
VornResult vornGetCategoryInfo(void* buffer, std::int32_t* count);
VornResult vornGetCategoryHandle(VornHandle* outCategory, std::int32_t id);
VornResult vornCategorySetVolume(VornHandle category, float volume, float seconds);
VornResult vornCategoryStop(VornHandle category, float seconds);
VornResult vornCategorySuspend(VornHandle category, float seconds);
VornResult vornCategoryResume(VornHandle category, float seconds);

// --- buses, effects, presets and events
// -----------------------------------------------------------------------
VornResult vornGetBusHandle(VornHandle* outBus, std::int32_t index);
VornResult vornGetBusEffectHandle(VornHandle bus, VornHandle* outEffect, std::int32_t index);
VornResult vornEffectGetParameter(VornHandle effect, float* out, std::int32_t index);
VornResult vornEffectSetParameter(VornHandle effect, std::int32_t index, float value, float seconds);
VornResult vornEffectResetParameters(VornHandle effect, float seconds);
VornResult vornEffectSetBypass(VornHandle effect, VornBool bypass);
// Silence: fills both blocks (NativeMemory blocks, by their size) with zeros.
VornResult vornEffectGetAnalysisResult(VornHandle effect, float* first, float* second);
VornResult vornGetEffectPresetInfo(void* buffer, std::int32_t* count);
// -1 clears the preset; an id the configuration does not list is refused.
VornResult vornSetEffectPreset(std::int32_t preset, float seconds);
VornResult vornGetEventInfo(void* buffer, std::int32_t* count);

// --- bank contents
// ---------------------------------------------------------------------------------------------- Counts and
// descriptions of the items of a bank by kind; the index counts items of that kind. Stand-in banks have no
// materials.
VornResult vornMabGetInstrumentCount(VornHandle bank, std::uint32_t* count);
VornResult vornMabGetInstrumentInfo(VornHandle bank, std::uint32_t index, VornInstrumentInfo* out);
VornResult vornMabGetMusicCount(VornHandle bank, std::uint32_t* count);
VornResult vornMabGetMusicInfo(VornHandle bank, std::uint32_t index, VornMusicInfo* out);
VornResult vornSabGetMaterialCount(VornHandle bank, std::uint32_t* count);
VornResult vornSabGetMaterialInfo(VornHandle bank, std::uint32_t index, void* material);
VornResult vornSabGetSoundCount(VornHandle bank, std::uint32_t* count);
VornResult vornSabGetSoundInfo(VornHandle bank, std::uint32_t index, VornSoundInfo* inout);

}  // namespace eng::vorn
