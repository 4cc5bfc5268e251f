#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class ParameterChangeView;

// One parameter of a before-and-after comparison in the pointer menus. A rise shows the new value and the
// arrow in the increase colour, turned 45 degrees upwards; an equal or lower value shows only the old value
// (there is no downward arrow). The rise rule is the result window's row's (StatChangeRowView). A row
// without its view does nothing. Main thread only.
class ParameterChangeRow : public eng::MonoBehaviour {
public:
    // Prefab settings: which parameter the row shows, and its labels.
    std::int32_t kind = 0;
    eng::Ref<ParameterChangeView> view;

    std::int32_t GetKind() const { return kind; }
    void Reset();
    void Set(std::int32_t before, std::int32_t after);
    void SetName(const std::string& text);
    // Not applicable: only the placeholder; applicable: the values, the arrow and the caption, with the
    // marker when marked.
    void SetMode(bool applicable, bool marked);
    void Clear();

    std::string TypeName() const override { return "ParameterChangeRow"; }
};

}  // namespace game
