#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class CaptionedTabRow;
class ConditionDisplay;
class LabeledButton;
class RecyclingListView;
class TabRow;
class UiComponentRef;

// The parts of the character list screen: the member's conditions, thirteen labels with their fixed
// captions and colours, the tab rows, the entry list with its rows and the two cursors' parents, the
// caption line, the cursor watcher and a captioned button. Missing parts are skipped. Main thread only.
class CharacterPanelView : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kLabelCount = 13;
    // The message places of labels 6 and 7 and of label 12's text (read with its variables).
    static constexpr std::int32_t kLabel6Place = 431;
    static constexpr std::int32_t kLabel7Place = 430;
    static constexpr std::int32_t kLabel12Place = 22;

    // Prefab settings. labels[0] is label 1.
    eng::Ref<ConditionDisplay> conditionTarget;
    std::array<eng::Ref<eng::Text>, kLabelCount> labels;
    std::vector<eng::Ref<TabRow>> tabRows;
    eng::Ref<eng::GameObject> tabCursorParent;
    std::vector<eng::Ref<CaptionedTabRow>> itemRows;
    eng::Ref<eng::GameObject> listCursorParent;
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::Text> captionText;
    eng::Ref<UiComponentRef> cursorLink;
    eng::Ref<LabeledButton> button;

    // Conditions hidden, tab rows hidden, item rows reset, every label reset to its colour, then the fixed
    // captions set (label 5's too).
    void Reset();
    // Reset, then the conditions and every label but 5 shown.
    void ShowAll();
    UiComponentRef* GetCursorLink() const { return cursorLink.get(); }
    // Label n, 1 to 13; none outside.
    eng::Text* Label(std::int32_t number) const;

    std::string TypeName() const override { return "CharacterPanelView"; }
};

}  // namespace game
