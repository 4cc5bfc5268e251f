#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/MenuFramePage.h"

namespace game::items {

class MenuFrame;
class RecordPickList;

// The frame's kind-6 page: opens and closes the record pick list of the catalogue ids the user data keeps.
// Opening hides the frame's side part, refills the list, puts the cursor on the first row (or, with cursor
// memory on, on the remembered one) and lets the rows take clicks; closing shows the side part again and
// makes the rows ignore clicks. Open (1) and closed (0) are the states of a state machine; SetOpen switches
// at once, the requests on the next Update. Main thread only.
class EntryListController : public eng::MonoBehaviour, public MenuFramePage {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    // The menu's move sound, played on every row click.
    static constexpr std::int32_t kClickSe = 2;

    // Prefab setting.
    eng::Ref<RecordPickList> list;

    // Keeps the owner, sets the list up and makes the two states; no state is entered yet.
    void Setup(MenuFrame* owner);
    void SetupWithFrame(MenuFrame* frame) override { Setup(frame); }
    // Shows or hides the controller and enters the open or closed state at once.
    void SetOpen(bool open) override;
    void SetFocus(bool on) override { SetOpen(on); }
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    // Asks for the open state on the next frame; the cursor-memory option.
    bool RequestOpen();
    // Refused (false, nothing changed) while open; otherwise asks for the closed state on the next frame.
    bool TryRequestClose();
    void Update() override;
    // A row's click while open: the cursor, highlight and description go to the entry, whose row index is
    // remembered; the move sound plays in every case.
    void OnRowClicked(std::int32_t id);

    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t CurrentState() const { return machine_ != nullptr ? machine_->CurrentKey() : kClosed; }
    bool HasEnteredState() const { return machine_ != nullptr && machine_->HasCurrentState(); }
    MenuFrame* owner() const { return owner_; }

    std::string TypeName() const override { return "EntryListController"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnOpen();
    void OnClose();

    std::unique_ptr<StateMachine<std::int32_t>> machine_;
    std::int32_t requestedState_ = kClosed;
    MenuFrame* owner_ = nullptr;
};

}  // namespace game::items
