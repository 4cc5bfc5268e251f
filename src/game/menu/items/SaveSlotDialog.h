#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/ui/widgets/LabeledButton.h"

namespace eng {
class GameObject;
}

namespace game {

// The save page's confirmation and result panel (pointer form): a slot summary, a title, a detail line, a
// note line, a question line and two buttons, each shown, hidden and given its text one by one. So far what
// the save dialog calls; its screen completes it. Main thread only.
class SaveSlotDialog : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> summary;
    eng::Ref<eng::Text> slotNumber;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> detail;
    eng::Ref<eng::Text> note;
    eng::Ref<eng::Text> question;
    eng::Ref<LabeledButton> secondButton;
    eng::Ref<LabeledButton> firstButton;

    const std::optional<SaveSlotRecord>& record() const { return record_; }

    // Forgets the record and empties the texts.
    void Reset();
    // Sets the button's label and replaces its click action.
    void SetFirstButton(const std::string& label, std::function<void()> action);
    void SetSecondButton(const std::string& label, std::function<void()> action);
    // Hands the record to the summary.
    void SetRecord(const SaveSlotRecord& record) { record_ = record; }
    void SetSlotNumber(const std::string& text);

    std::string TypeName() const override { return "SaveSlotDialog"; }

private:
    std::optional<SaveSlotRecord> record_;
};

}  // namespace game
