#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MenuCursor;

// The frame of the member command menu: header parts A and B (shown one at a time), part C, the title and
// number labels (a chosen entry's cost), the caption and the cursor's parent. Main thread only.
class CommandWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> headerA;
    eng::Ref<eng::GameObject> headerB;
    eng::Ref<eng::GameObject> partC;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> number;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<MenuCursor> cursor;

    // Header A shown, B and C hidden, the labels hidden and emptied, the cursor hidden and undimmed.
    void Clear();
    // The cursor made, cleared, then the title and caption shown and the cursor shown dimmed.
    void Init();
    void CreateCursor();
    // The title (the entry value caption) shown.
    void ShowTitle();
    // The caption (the sort-by-hand text) shown.
    void ShowCaption();
    // The cursor shown, dimmed.
    void ShowCursor();
    void SetNumberText(const std::string& text);
    void SetNumberPartsVisible(bool visible);
    void SetPartAVisible(bool visible);
    void SetPartBVisible(bool visible);
    void SetPartCVisible(bool visible);

    std::string TypeName() const override { return "CommandWindowView"; }
};

}  // namespace game
