#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/menu/save/SlotEntryPanel.h"
#include "game/system/scenes/ModeController.h"

namespace game::save {

class CloudSyncScreen;

// The cloud-save mode: entering its state opens the cloud sync screen and shows it with the wait popup while
// the cloud copy reads the remote saves; then the popup closes and the screen gets the remote records by
// slot, or the popup turns into the failure notice. Every frame of the state refreshes the slot windows'
// scroll marks. The screen's way out (back, or a popup's button) leaves the mode through onLeave. Main
// thread only.
class CloudSaveModeController final : public ModeController {
public:
    static constexpr int kState = 1;

    // Scene settings: the screen and the object the compare screens are made under (the screen's own
    // object without one).
    eng::Ref<CloudSyncScreen> screen;
    eng::Ref<eng::GameObject> host;
    // What leaving the mode does: the opener's.
    std::function<void()> onLeave;

    CloudSaveModeController() : ModeController(kState) {}

    // Opens and shows the screen, then reads the remote saves.
    void Begin();
    void OnStateUpdate(int state) override;
    // The downloaded records by slot id: the slot-file names the cloud copy knows, the rest left out.
    static SlotEntryPanel::RecordMap BySlot(const std::map<std::string, SaveSlotRecord>& recordsByName);

    std::string TypeName() const override { return "CloudSaveModeController"; }

protected:
    void EnterOwnState() override { Begin(); }
    void ExitOwnState() override;

private:
    void OnFetched(std::int32_t code, const std::map<std::string, SaveSlotRecord>& recordsByName);
    void Leave();
};

}  // namespace game::save
