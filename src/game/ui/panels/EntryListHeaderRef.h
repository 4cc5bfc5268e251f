#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/panels/EntryListHeaderParts.h"

namespace game {

// A second screen's handle on a header's parts: the rows and the three value labels, read only. Null
// labels and no rows while no parts are set.
class EntryListHeaderRef : public eng::MonoBehaviour {
public:
    eng::Ref<EntryListHeaderParts> parts;

    const std::vector<eng::Ref<CostEntryRow>>& rows() const {
        static const std::vector<eng::Ref<CostEntryRow>> none;
        return parts ? parts->rows : none;
    }
    eng::Text* firstValue() const { return parts ? parts->firstValue.get() : nullptr; }
    eng::Text* secondValueA() const { return parts ? parts->secondValueA.get() : nullptr; }
    eng::Text* secondValueB() const { return parts ? parts->secondValueB.get() : nullptr; }

    std::string TypeName() const override { return "EntryListHeaderRef"; }
};

}  // namespace game
