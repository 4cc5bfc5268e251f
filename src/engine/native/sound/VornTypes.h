#pragma once

#include <cstdint>

namespace eng::vorn {

// Handles of banks, sounds (sound, music and instrument objects alike), categories, buses and effects:
// opaque pointer-sized values; 0 is no handle.
using VornHandle = std::uintptr_t;
// Result code of an operation: 0 or positive succeeded, negative failed.
using VornResult = std::int32_t;
// The library's 32-bit boolean: 0 false, 1 true.
using VornBool = std::int32_t;

inline constexpr VornResult kVornOk = 0;
inline constexpr VornResult kVornFailed = -1;         // generic failure
inline constexpr VornResult kVornInactive = -2;       // the engine is not running
inline constexpr VornResult kVornUnknownHandle = -3;  // no live object of that kind has the handle
inline constexpr VornResult kVornWrongItem = -4;      // the bank item is not of the requested kind
inline constexpr VornResult kVornBadIndex = -5;       // an index outside the list it indexes
inline constexpr VornResult kVornBadData = -6;        // configuration or bank bytes that do not parse

// States answered by vornSoundGetState.
inline constexpr std::int32_t kVornStateEnded = 0;  // ended, stopped, or no such sound
inline constexpr std::int32_t kVornStateReady = 1;  // created, never played
inline constexpr std::int32_t kVornStatePlaying = 2;
inline constexpr std::int32_t kVornStateSuspended = 3;

// Size of the name field of the fixed-size records.
inline constexpr int kVornNameBytes = 256;

// One category, effect preset or event, as the info queries write them: 260 bytes, the id then the name,
// one byte per character, zero-terminated when shorter than 256.
struct VornInfoRecord {
    std::int32_t id;
    std::uint8_t name[kVornNameBytes];
};
static_assert(sizeof(VornInfoRecord) == 260);

// A musical position, returned by value.
struct VornTimingRecord {
    std::int32_t bar = 0;
    std::int32_t beat = 0;
    std::int32_t unit = 0;
};
static_assert(sizeof(VornTimingRecord) == 12);

// The parameters of a positioned sound created with detail parameters: eleven 4-byte fields.
struct VornDetailParam {
    float value1;
    float value2;
    float value3;
    float x;
    float y;
    float z;
    std::int32_t reserved;  // always 0
    float value4;
    float value5;
    VornBool flag;
    std::int32_t version;  // always 1
};
static_assert(sizeof(VornDetailParam) == 44);

// Description of an instrument of a music bank (276 bytes). The stand-in fills the integers with: the item's
// index in the bank, its length in milliseconds, its loop flag, its category id (-1 for none), 0.
struct VornInstrumentInfo {
    std::uint8_t name[kVornNameBytes];
    std::int32_t values[5];
};
static_assert(sizeof(VornInstrumentInfo) == 276);

// Description of a piece of music of a music bank (284 bytes). The stand-in fills: index, length in
// milliseconds, tempo in beats per minute, number of sections, loop flag, number of modes, category id (byte,
// 255 for none), number of layers (byte).
struct VornMusicInfo {
    std::uint8_t name[kVornNameBytes];
    std::int32_t index;
    std::int32_t lengthMs;
    std::int32_t tempo;
    std::int32_t sections;
    VornBool loop;
    std::int32_t modes;
    std::uint8_t category;
    std::uint8_t layers;
    std::uint8_t padding[2];
};
static_assert(sizeof(VornMusicInfo) == 284);

// Description of a sound of a sound bank (280 bytes). The stand-in fills: index, length in milliseconds,
// category id (-1 for none), 0, 0, and the loop flag.
struct VornSoundInfo {
    std::uint8_t name[kVornNameBytes];
    std::int32_t values[5];
    VornBool loop;
};
static_assert(sizeof(VornSoundInfo) == 280);

}  // namespace eng::vorn
