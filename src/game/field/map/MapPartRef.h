#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// A member of one of a map catalogue entry's part lists: the key the parsed part is stored under, the name
// of its text asset in the catalogue's group, and its JSON carried inline (used instead of the asset when
// present), as plain text or as Base64 of its UTF-8 bytes (`inlineBase64`; an empty one counts as present,
// an absent one reads as kNoInlineBase64). A null member of a list reads as a record with nothing set: a
// missing entry.
struct MapPartRef {
    // `inlineBase64` of an entry that carries none (a byte no Base64 text holds).
    static constexpr const char* kNoInlineBase64 = "\x01";

    std::string key;
    std::string assetName;
    std::string text;
    std::string inlineBase64 = kNoInlineBase64;

    bool HasInlineText() const { return !text.empty(); }
    bool HasInlineBase64() const { return inlineBase64 != kNoInlineBase64; }
    // Nothing set: the list's member was null.
    bool IsMissing() const { return key.empty() && assetName.empty() && text.empty() && !HasInlineBase64(); }
    // The routine number of a routine part: the decimal integer after the key's final underscore. A key
    // without one is a FormatException naming the key.
    std::int32_t GetRoutineNumber() const;
};

FIELDS(MapPartRef, key, assetName, text, inlineBase64);

}  // namespace game
