#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The one file of a cloud generation: the stored-file text of every save slot (1 to 22, empty for a slot
// that holds no save) and of the system data. Stored as its JSON, as Base64 text, in UTF-8.
struct CloudContainer {
    static constexpr std::int32_t kSlots = 22;

    std::vector<std::string> slotTexts = std::vector<std::string>(kSlots);
    std::string systemText;
    // Not filled or read by the cloud copy.
    std::string extraText;

    // Slots 1 to 22; other numbers change nothing and read as the empty text.
    void SetSlotText(std::int32_t slot, const std::string& text);
    const std::string& GetSlotText(std::int32_t slot) const;
    void SetSystemTexts(const std::string& system, const std::string& extra);
    void ClearSystemTexts();

    static std::vector<std::uint8_t> ToBytes(const CloudContainer& container);
    // Throws eng::FormatException or the mapping's exception for bytes that are no container (not Base64,
    // not a record, or not 22 slot texts).
    static CloudContainer FromBytes(const std::vector<std::uint8_t>& bytes);
};

FIELDS(CloudContainer, slotTexts, systemText, extraText);

}  // namespace game
