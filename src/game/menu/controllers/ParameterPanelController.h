#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/HandlerList.h"
#include "game/menu/controllers/MenuController.h"

namespace game {

class LabelValueRow;
class OwnedCharacter;

// The base of the panels that list a party member's parameter rows (name, value and, for some parameters,
// a second value), step between the members and close back into their opener or through an event. States 0
// (hidden) and 1 (shown); a deriving screen may add more. Showing enters state 1 at once; hiding only
// requests state 0, which the next update applies. The variants differ in how they show, hide and go back.
// Main thread only (the events may be added to and removed from anywhere).
class ParameterPanelController : public MenuController {
public:
    using Handler = std::function<void()>;

    std::function<void(std::int32_t)> onMemberChanged;
    // Prefab setting: the parameter rows, each with its kinds.
    std::vector<eng::Ref<LabelValueRow>> rows;

    // The states built, then the row view and every row put back to their empty look.
    void Initialize();
    virtual void SetShown(bool shown) = 0;
    // A ScreenArgs sets the member, the opened-from-host flag and the reference; anything else is ignored.
    void ApplyArgs(const std::any& argument);
    void ResetMember() { memberValue_ = 0; }
    // The next (previous) occupied formation slot, wrapping; then the member-changed callback.
    void NextMember();
    void PreviousMember();
    // The cancel: always consumed.
    virtual bool Back() = 0;
    // Each row: its first kind's name and value, its second kind's value, the mark and whether the second
    // value shows (never for a row without a second kind).
    void FillRows(const OwnedCharacter* character);
    // The same names and values with every mark and second value hidden: the member pages' rows.
    void FillRowsBare(const OwnedCharacter* character);

    int AddFirstEvent(Handler handler) { return firstEvent_.Add(std::move(handler)); }
    void RemoveFirstEvent(int token) { firstEvent_.Remove(token); }
    int AddOpenedEvent(Handler handler) { return openedEvent_.Add(std::move(handler)); }
    void RemoveOpenedEvent(int token) { openedEvent_.Remove(token); }
    int AddClosedEvent(Handler handler) { return closedEvent_.Add(std::move(handler)); }
    void RemoveClosedEvent(int token) { closedEvent_.Remove(token); }

    std::int32_t memberValue() const { return memberValue_; }
    bool openedFromHost() const { return openedFromHost_; }
    const std::shared_ptr<void>& argumentReference() const { return argumentReference_; }

    std::string TypeName() const override { return "ParameterPanelController"; }

protected:
    virtual void SetupStates();
    // The variant's row view back to its empty look, when it has one.
    virtual void ResetRowView() {}
    virtual void EnterHidden() {}
    virtual void EnterShown() {}
    virtual void UpdateShown() {}
    virtual void ExitShown() {}
    void SetMember(std::int32_t value);
    // The member set without the callback (a page moving off an empty key before it draws).
    void StoreMember(std::int32_t value) { memberValue_ = value; }

    HandlerList<> firstEvent_;
    HandlerList<> openedEvent_;
    HandlerList<> closedEvent_;

private:
    std::int32_t memberValue_ = 0;
    bool openedFromHost_ = false;
    std::shared_ptr<void> argumentReference_;
};

}  // namespace game
