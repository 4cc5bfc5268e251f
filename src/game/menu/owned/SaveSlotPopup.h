#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class GameObject;
}

namespace game {

// The key-driven confirmation and result popup of the save and load screens: a slot view with its caption,
// a question line, a message line, a third line and two options under a cursor. So far what the save dialog
// calls; its screens complete it. Main thread only.
class SaveSlotPopup : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<eng::GameObject> slotView;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> question;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> third;
    eng::Ref<eng::Text> option0;
    eng::Ref<eng::Text> option1;

    const std::optional<SaveSlotRecord>& record() const { return record_; }
    std::int32_t cursor() const { return cursor_; }
    eng::Text* cachedSecondOption() const { return cachedSecond_.get(); }

    // Keeps option 1's widget for the cursor mark.
    void CacheSecondOptionWidget() { cachedSecond_ = option1; }
    // Forgets the record and the actions, the cursor on option 0.
    void Reset();
    void SelectFirst() { cursor_ = 0; }
    void SelectSecond() { cursor_ = 1; }
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionVisible(bool visible);
    void SetRecord(std::optional<SaveSlotRecord> record) { record_ = std::move(record); }
    // The slot view's caption: the two special slots have their own, the others their number.
    void SetSlotKind(std::int32_t slot);
    // Runs the action of the option under the cursor (a hidden option 0 is never under it).
    void Decide();
    // The per-frame input (other screens' ScreenBase::Refresh): up and down move the cursor, decide runs the
    // option under it. Nothing while hidden.
    void Refresh();
    // The button guide while the popup is up: the cursor keys and decide.
    static std::vector<MessageRequest> GuideRequests();

    std::string TypeName() const override { return "SaveSlotPopup"; }

private:
    bool FirstVisible() const;

    std::optional<SaveSlotRecord> record_;
    eng::Ref<eng::Text> cachedSecond_;
    Action firstAction_;
    Action secondAction_;
    std::int32_t cursor_ = 0;
};

}  // namespace game
