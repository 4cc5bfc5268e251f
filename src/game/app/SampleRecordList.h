#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/menu/save/RecordBrowserParts.h"

namespace game {

// One row of the sample's record list for the host's records viewer (`ui/viewer/records`): the party member
// it shows, its gate and its sub-items' gates (script variable codes, kind x 256 + index).
struct SampleRecordRow {
    std::int32_t member = 0;
    RecordAvailabilityEntry gate;
    std::vector<RecordAvailabilityEntry> subItems;
};

// The rows of a record list text: an object whose `records` array holds objects of `member` (a whole number),
// an optional `gate` and optional `subItems` (objects of `id` with an optional gate of their own), each gate
// an object of whole-number `unlock` and `hide` codes. False, and the problem written, for a text that is not
// such an object or a row or gate that does not read (a value that is no whole number or out of range).
bool ParseSampleRecordRows(const std::string& text, std::vector<SampleRecordRow>& rows, std::string& problem);

}  // namespace game
