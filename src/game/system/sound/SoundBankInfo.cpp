/*
 * Translates between the engine's bank records and the game's description structs. The count
 * queries and the material query pass straight through, while the other info queries fill a native
 * record and copy it field by field. The copy is made whatever the status says, so callers must
 * check the returned code before trusting a description.
 */
#include "game/system/sound/SoundBankInfo.h"

#include "engine/native/sound/Vorn.h"

namespace game {

namespace vorn = eng::vorn;

namespace {

// Copies all 256 entries, terminator and anything after it included. The bytes are unsigned, so
// 0xE9 becomes character 0x00E9 and is not sign-extended.
void Widen(const std::uint8_t (&bytes)[vorn::kVornNameBytes], std::array<char16_t, 256>& name) {
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] = static_cast<char16_t>(bytes[i]);
}

// Keeps the low 8 bits of each character: 0x00E9 survives a round trip through Widen, but 0x0141
// becomes 0x41.
void Narrow(const std::array<char16_t, 256>& name, std::uint8_t (&bytes)[vorn::kVornNameBytes]) {
    for (std::size_t i = 0; i < name.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(name[i]);
}

}  // namespace

std::int32_t SoundBankInfo::GetInstrumentCount(vorn::VornHandle bank, std::uint32_t& count) {
    return vorn::vornMabGetInstrumentCount(bank, &count);
}

std::int32_t SoundBankInfo::GetInstrumentInfo(vorn::VornHandle bank, std::uint32_t index,
                                              InstrumentDescription& out) {
    // Zeroed first, so whatever the engine leaves unwritten reaches the caller as zero and not as
    // stack contents.
    vorn::VornInstrumentInfo native{};
    const std::int32_t status = vorn::vornMabGetInstrumentInfo(bank, index, &native);
    Widen(native.name, out.name);
    for (std::size_t i = 0; i < out.values.size(); ++i)
        out.values[i] = native.values[i];
    return status;
}

std::int32_t SoundBankInfo::GetMusicCount(vorn::VornHandle bank, std::uint32_t& count) {
    return vorn::vornMabGetMusicCount(bank, &count);
}

std::int32_t SoundBankInfo::GetMusicInfo(vorn::VornHandle bank, std::uint32_t index, MusicDescription& out) {
    vorn::VornMusicInfo native{};
    const std::int32_t status = vorn::vornMabGetMusicInfo(bank, index, &native);
    Widen(native.name, out.name);
    // The order is fixed for readers of `values`: 0 is the index, 1 the length in milliseconds, 2
    // the tempo and 3 the section count. The mode count goes to value5.
    out.values = {native.index, native.lengthMs, native.tempo, native.sections};
    out.flag = native.loop != 0;
    out.value5 = native.modes;
    out.byte1 = native.category;
    out.byte2 = native.layers;
    return status;
}

std::int32_t SoundBankInfo::GetMaterialCount(vorn::VornHandle bank, std::uint32_t& count) {
    return vorn::vornSabGetMaterialCount(bank, &count);
}

std::int32_t SoundBankInfo::GetMaterialInfo(vorn::VornHandle bank, std::uint32_t index, void* material) {
    return vorn::vornSabGetMaterialInfo(bank, index, material);
}

std::int32_t SoundBankInfo::GetSoundCount(vorn::VornHandle bank, std::uint32_t& count) {
    return vorn::vornSabGetSoundCount(bank, &count);
}

std::int32_t SoundBankInfo::GetSoundInfo(vorn::VornHandle bank, std::uint32_t index,
                                         SoundDescription& inout) {
    vorn::VornSoundInfo native{};
    // The name, values and loop flag must all be copied in before the call, since the engine
    // receives the caller's description as input. Fields it leaves alone therefore come back with
    // the caller's own values, apart from name characters above 255.
    Narrow(inout.name, native.name);
    for (std::size_t i = 0; i < inout.values.size(); ++i)
        native.values[i] = inout.values[i];
    native.loop = inout.flag ? 1 : 0;
    const std::int32_t status = vorn::vornSabGetSoundInfo(bank, index, &native);
    Widen(native.name, inout.name);
    for (std::size_t i = 0; i < inout.values.size(); ++i)
        inout.values[i] = native.values[i];
    inout.flag = native.loop != 0;
    return status;
}

}  // namespace game
