#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/debug/ButtonListView.h"

namespace game {

class AbilityRecord;

// A developer list of abilities, built one row a frame in ability-table order: every record, or with the
// battle-data flag only those whose id is in the given list. Choosing a row hands its record to the
// callback. Main thread only.
class DebugAbilityList : public eng::MonoBehaviour {
public:
    using PickedCallback = std::function<void(const AbilityRecord&)>;

    // Empties the rows, keeps the three values, shows the list and starts building its rows again.
    void Show(PickedCallback picked, std::vector<std::int32_t> ids, bool battleData);
    void Clear();
    void Hide();

    // A row's label: the id and the record's name text 0 through the message table, markup removed.
    static std::string RowText(const AbilityRecord& record);

    std::string TypeName() const override { return "DebugAbilityList"; }

    // Scene setting.
    eng::Ref<ButtonListView> rows;
    PickedCallback onPicked;
    std::vector<std::int32_t> abilityIds;
    bool battleData = false;

private:
    eng::Routine BuildRows();
    eng::Coroutine building_;
};

}  // namespace game
