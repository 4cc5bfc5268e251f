#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/UiNodeRef.h"

namespace game {

// A list of rows whose three buttons are bound at once: each row's view back to its normal look, each
// button's earlier run-time listeners dropped and one listener of this list added, which hands the row and
// the context of the latest Bind to the screen's handler of that button.
class ButtonRowList : public eng::MonoBehaviour {
public:
    using RowHandler = std::function<void(UiNodeRef& row, eng::Object* context)>;

    // NullReferenceException for a row without a view, controls, panel or button (the rows before it stay
    // bound).
    void Bind(eng::Object* bindContext);

    std::vector<eng::Ref<UiNodeRef>> rows;
    eng::Ref<eng::Object> context;
    RowHandler onFirst;
    RowHandler onSecond;
    RowHandler onThird;

    std::string TypeName() const override { return "ButtonRowList"; }
};

}  // namespace game
