#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/debug/ButtonListView.h"

namespace game {

class ConditionRecord;

// A developer list of the condition table: one button per record in table order, labelled with the
// condition id and its name; a click hands the record to the callback. Main thread only.
class DebugConditionList : public eng::MonoBehaviour {
public:
    using PickedCallback = std::function<void(const ConditionRecord&)>;

    // Rebuilds the rows from the loaded condition table (none without master data).
    void Refresh();
    void SetCallback(PickedCallback picked) { onPicked = std::move(picked); }
    void Show();
    void Hide();

    // A row's label: the id and the record's name text 0 through the message table, markup removed.
    static std::string RowText(const ConditionRecord& record);

    std::string TypeName() const override { return "DebugConditionList"; }

    // Scene setting.
    eng::Ref<ButtonListView> buttonList;
    PickedCallback onPicked;
};

}  // namespace game
