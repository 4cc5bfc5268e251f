#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

class ItemStorageScreen;

// Hosts the item storage screen on the UI scene's managers: the first Open loads its prefab
// (`ui_popup_panels` / `item_storage`), makes it under the parent and initialises it; each Open starts a
// visit, which ends when the player leaves through the command menu (the host closes the screen). A prefab
// that can never load ends with one error naming it, and the open ends at once. While it lives, the event
// commands open it through ItemStorageSeams. Main thread only.
class ItemStorageHost : public MonoSingleton<ItemStorageHost> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "item_storage";

    // Scene setting: where the screen goes.
    eng::Ref<eng::GameObject> parent;

    // Nothing while a visit is open; the flag is the screen's open flag (its prompts where the map's storage
    // value is not 0).
    void Open(bool flag);
    void Close();
    bool IsOpen() const { return open_; }
    bool HasFailed() const { return failed_; }
    ItemStorageScreen* screen() const { return screen_.get(); }

    // The instance registered, and the event commands' seam pointed at it (cleared again when it goes).
    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "ItemStorageHost"; }

private:
    eng::Routine OpenRoutine(bool flag);

    eng::Ref<ItemStorageScreen> screen_;
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace game
