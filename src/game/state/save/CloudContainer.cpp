/*
 * Holds slot texts and system texts in memory and turns the whole container into bytes and back.
 * ToBytes goes from JSON to Base64 to bytes, and FromBytes undoes these steps in reverse before
 * checking the result.
 */
#include "game/state/save/CloudContainer.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/system/storage/Base64.h"

namespace game {

namespace {

// GetSlotText returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoText;

// Slots count from 1 and the vector from 0, so slot 22 is index 21; this test must precede the
// subtraction.
bool IsContainerSlot(std::int32_t slot) {
    return slot >= 1 && slot <= CloudContainer::kSlots;
}

}  // namespace

void CloudContainer::SetSlotText(std::int32_t slot, const std::string& text) {
    if (IsContainerSlot(slot))
        slotTexts[static_cast<std::size_t>(slot - 1)] = text;
}

const std::string& CloudContainer::GetSlotText(std::int32_t slot) const {
    return IsContainerSlot(slot) ? slotTexts[static_cast<std::size_t>(slot - 1)] : kNoText;
}

void CloudContainer::SetSystemTexts(const std::string& system, const std::string& extra) {
    systemText = system;
    extraText = extra;
}

void CloudContainer::ClearSystemTexts() {
    systemText.clear();
    extraText.clear();
}

std::vector<std::uint8_t> CloudContainer::ToBytes(const CloudContainer& container) {
    const std::string json = eng::Json::ToJson(container);
    const std::string text =
        Base64::Encode({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
    return {text.begin(), text.end()};
}

CloudContainer CloudContainer::FromBytes(const std::vector<std::uint8_t>& bytes) {
    const std::vector<std::uint8_t> json = Base64::Decode(std::string(bytes.begin(), bytes.end()));
    auto container = eng::Json::FromJson<CloudContainer>(std::string(json.begin(), json.end()));
    if (!container)
        throw eng::FormatException("the cloud container is empty");
    // The slot accessors check the slot number but not the vector's size, so a shorter list would
    // be indexed past its end.
    if (container->slotTexts.size() != static_cast<std::size_t>(kSlots))
        throw eng::FormatException(fmt::format("the cloud container holds {} slot texts, not {}",
                                               container->slotTexts.size(), kSlots));
    return *container;
}

}  // namespace game
