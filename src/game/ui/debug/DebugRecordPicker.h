#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/EnumAttributes.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/ui/debug/ButtonListView.h"

namespace game {

// A developer list with one button per record of one master table, labelled with the name of the
// enumeration member the record holds in its int column 1; a click hands the record to the callback given
// to Show. The page that uses it chooses the table and the enumeration (ListTable). Main thread only.
class DebugRecordPicker : public eng::MonoBehaviour {
public:
    using PickedCallback = std::function<void(const MasterRecord&)>;

    // Lists the records of C, named by enumeration E.
    template <class C, class E>
    void ListTable() {
        table_ = [] { return static_cast<const RecordDictionaryBase*>(MasterData::Instance()->GetAll<C>()); };
        nameOf_ = [](std::int32_t value) {
            const std::optional<std::string> name = EnumAttributes::GetName(static_cast<E>(value));
            return name ? *name : std::to_string(value);
        };
    }

    // Clears the button list and adds a button per record in table order; answers how many. The master data
    // must be there with the chosen table loaded.
    int Populate();
    // Keeps the callback (replacing an earlier one) and shows the picker.
    void Show(PickedCallback picked);

    // Scene setting.
    eng::Ref<ButtonListView> buttonList;
    PickedCallback onPicked;

private:
    std::function<const RecordDictionaryBase*()> table_;
    std::function<std::string(std::int32_t)> nameOf_;
};

}  // namespace game
