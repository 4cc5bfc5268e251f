#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"
#include "game/menu/lists/CommandRows.h"

namespace game {

class ConditionDisplay;
class OwnedCharacter;
class PartySplitEntryView;

// One character entry of the party split screen, in the roster or in a party slot: it shows a character's
// figure (or none) and its slot number, and hands a pointer click its index. Without a view every operation
// does nothing. Main thread only.
class PartySplitEntry : public eng::MonoBehaviour, public eng::IPointerClickHandler {
public:
    // Prefab setting.
    eng::Ref<PartySplitEntryView> entryView;

    // The figure and the number hidden.
    void Clear();
    // The character's figure (its character number and progress pick the animation) shown; none hides the
    // figure and leaves the number as it was.
    void SetCharacter(const OwnedCharacter* character);
    void SetGraphicVisible(bool visible);
    void SetNumberVisible(bool visible);
    // The number label's text: the number in decimal.
    void SetNumber(std::int32_t number);
    // The view's click receiver; null without a view.
    lists::RowClickTarget* GetClickTarget();
    void OnPointerClick(const eng::PointerEventData& /*event*/) override {
        if (lists::RowClickTarget* target = GetClickTarget())
            target->Click();
    }

    // The id of the character last given (0 for none).
    std::int32_t shownId() const { return shownId_; }

    std::string TypeName() const override { return "PartySplitEntry"; }

private:
    // The view's figure; null when the view or the figure is missing.
    ConditionDisplay* Graphic() const;

    std::int32_t shownId_ = 0;
};

}  // namespace game
