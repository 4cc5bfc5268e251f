#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class MasterRecord;
class RecordListButtonParts;

// One entry of the tabbed record list window: a master record's name, coloured usable or not, a highlight
// look, and a press tracked in one busy flag shared by every record list button: while a press is held
// (until the first pointer is up again) every other button ignores presses. A press on a button that is not
// active and enabled is ignored without taking the flag, so it cannot leave every button deaf.
class RecordListButton : public eng::MonoBehaviour {
public:
    static constexpr const char* kHighlightParameter = "Highlight";

    bool usable = true;
    std::function<void(RecordListButton*)> clickAction;
    eng::Ref<RecordListButtonParts> parts;
    const MasterRecord* record = nullptr;

    // The shared flag and this button's hold cleared, the press listener added, the parts reset.
    void Init();
    void AddPressListener();
    // The record stored and its name (string 1's message, without tags) shown.
    void SetRecord(const MasterRecord* value);
    void ShowRecordName(const MasterRecord* value);
    // One click listener: the shared flag cleared, then the action with this button. A second call replaces
    // the first listener; the press listener is untouched.
    void SetOnClick(std::function<void(RecordListButton*)> action);
    void SetUsable(bool value);
    void SetHighlight(bool value);
    void SetColor(std::uint32_t packedColour);
    // The press handler the press source calls.
    void Press();

    bool holdsBusy() const { return holdsBusy_; }
    static bool IsBusy();

    std::string TypeName() const override { return "RecordListButton"; }

private:
    eng::Routine WaitForRelease();
    void Release();

    bool holdsBusy_ = false;
};

}  // namespace game
