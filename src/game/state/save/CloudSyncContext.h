#pragma once

#include <map>
#include <memory>
#include <string>

namespace game {

struct CloudSlotEntry;
struct CloudSystemEntry;
struct CloudGenerationInfo;

// What the cloud copy keeps between its steps: the slots and system data of the last download, the marker
// that a download finished, and the generation record in use. Created empty when the cloud copy starts.
struct CloudSyncContext {
    // Cloud slot-file name to downloaded slot.
    std::map<std::string, std::shared_ptr<CloudSlotEntry>> downloadedSlots;
    std::shared_ptr<CloudSystemEntry> downloadedSystem;
    // Set when a download has finished; the apply step requires it.
    std::shared_ptr<std::string> downloadMarker;
    std::shared_ptr<CloudGenerationInfo> generationInfo;
};

}  // namespace game
