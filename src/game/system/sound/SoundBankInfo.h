#pragma once

#include <array>
#include <cstdint>

#include "engine/native/sound/VornTypes.h"

namespace game {

// Descriptions of the items of a loaded bank, as the engine reports them; each name byte is widened to one
// character code (0 to 255). The integers' meaning is the engine's.
struct InstrumentDescription {
    std::array<char16_t, 256> name{};
    std::array<std::int32_t, 5> values{};
};

struct MusicDescription {
    std::array<char16_t, 256> name{};
    std::array<std::int32_t, 4> values{};
    bool flag = false;
    std::int32_t value5 = 0;
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
};

struct SoundDescription {
    std::array<char16_t, 256> name{};
    std::array<std::int32_t, 5> values{};
    bool flag = false;
};

// The engine's bank-content queries: counts and descriptions of the instruments and pieces of a music bank
// and of the materials and sounds of a sound bank. Each answers the engine's status code unchanged.
class SoundBankInfo {
public:
    SoundBankInfo() = delete;

    static std::int32_t GetInstrumentCount(eng::vorn::VornHandle bank, std::uint32_t& count);
    static std::int32_t GetInstrumentInfo(eng::vorn::VornHandle bank, std::uint32_t index,
                                          InstrumentDescription& out);
    static std::int32_t GetMusicCount(eng::vorn::VornHandle bank, std::uint32_t& count);
    static std::int32_t GetMusicInfo(eng::vorn::VornHandle bank, std::uint32_t index, MusicDescription& out);
    static std::int32_t GetMaterialCount(eng::vorn::VornHandle bank, std::uint32_t& count);
    // The material description is passed as it lies in memory; its layout is the engine's.
    static std::int32_t GetMaterialInfo(eng::vorn::VornHandle bank, std::uint32_t index, void* material);
    static std::int32_t GetSoundCount(eng::vorn::VornHandle bank, std::uint32_t& count);
    // In and out: the caller's description goes to the engine, which fills it.
    static std::int32_t GetSoundInfo(eng::vorn::VornHandle bank, std::uint32_t index,
                                     SoundDescription& inout);
};

}  // namespace game
