#pragma once

#include <string>

namespace game {

// One asset group loaded through the asset loader, with a flag that records whether it was ever seen
// loaded. Main thread only; the asset loader must exist.
class AssetGroupHandle {
public:
    // Stores the name and starts loading the group.
    void Load(const std::string& group);
    // Asks the asset loader every time; the flag only records that the answer was once true.
    bool IsLoaded();
    // Unloads the whole group.
    void Unload();

    const std::string& GetGroupName() const { return groupName_; }
    bool WasLoaded() const { return loaded_; }

private:
    std::string groupName_;
    bool loaded_ = false;
};

}  // namespace game
