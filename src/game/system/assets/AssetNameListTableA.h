#pragma once

#include <string>

#include "game/system/assets/AssetListTable.h"

namespace game {

// The screen prefabs of the save and load slot screens: one registry group of nine prefabs. Their mode
// controller starts the loads (LoadAll) when it enters the screen, polls AreAllLoaded each frame, the screens
// take their prefabs with GetPrefab, and UnloadAll releases them when the mode ends. The lists never
// change. One per engine; main thread only.
class AssetNameListTableA : public AssetListTable {
public:
    static constexpr const char* kGroup = "slot_screen";
    static constexpr const char* kPrefabNames[] = {"SlotList",   "SlotRow",    "SlotDetail",
                                                   "SlotThumb",  "SlotCursor", "SlotConfirm",
                                                   "SaveHeader", "LoadHeader", "SlotEmpty"};

    AssetNameListTableA();
    static AssetNameListTableA& Instance();

    void LoadAll() const { LoadPrefabs(); }
    bool AreAllLoaded() const { return ArePrefabsLoaded(); }
    void UnloadAll() const { UnloadPrefabs(); }
    // Unloads one pair (listed or not) that the registry holds.
    static void UnloadOne(const std::string& group, const std::string& name);
};

}  // namespace game
