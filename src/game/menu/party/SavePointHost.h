#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/menu/controllers/MenuPanelOwner.h"

namespace eng {
class GameObject;
}

namespace game {

class SavePointPanel;

// Hosts a save point's party panel on the UI scene's managers: the first Open loads the panel's prefab
// (`ui_popup_panels` / `save_point`) and the save slot dialog it asks in, makes the panel under the parent
// and initialises it with the host as its owner; each Open starts a visit, which shows the panel with the
// party's rows. The host steps the panel once a frame while a visit is open; Cancel on the rows, with no
// dialog shown, ends the visit and moves the panel off screen again. A prefab that can never load ends with
// one error naming it, and the open ends at once. While it lives, the event commands open it through
// SavePointSeams. Main thread only.
class SavePointHost : public MonoSingleton<SavePointHost>, public MenuPanelOwner {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "save_point";

    // Scene setting: where the panel goes.
    eng::Ref<eng::GameObject> parent;

    // Nothing while a visit is open.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    bool HasFailed() const { return failed_; }
    SavePointPanel* panel() const { return panel_.get(); }

    // The panel's owner: it has no third part, takes input while a visit is open and switches no screen;
    // its close ends the visit.
    void SetThirdPartVisible(bool /*visible*/) override {}
    void ClosePanel() override { Close(); }
    void SetInputEnabled(bool /*enabled*/) override {}
    void SwitchScreen(std::int32_t /*screen*/) override {}

    // The instance registered, and the event commands' seam pointed at it (cleared again when it goes).
    void Awake() override;
    void OnDestroy() override;
    // The open panel stepped, then Cancel on its rows ends the visit.
    void Update() override;

    std::string TypeName() const override { return "SavePointHost"; }

private:
    eng::Routine OpenRoutine();

    eng::Ref<SavePointPanel> panel_;
    bool open_ = false;
    // Set once the panel shows: the frame of the open takes no Cancel.
    bool shown_ = false;
    bool failed_ = false;
};

}  // namespace game
