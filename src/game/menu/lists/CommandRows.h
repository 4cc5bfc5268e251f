#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MasterRecord;
}

namespace game::lists {

// The text part of one command row: the name and two empty anchors for the window's cursor (the first for
// the normal place, the second while the row's command is marked). Showing and hiding touch only parts
// whose state differs; missing parts are skipped.
class CommandRowLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    eng::Ref<eng::Text> text;

    // Hides the three parts, empties the text in colour 0, then shows them again.
    void Reset();
    // The same clearing; everything stays hidden.
    void Clear();
    void SetText(const std::string& value);
    void SetColor(std::uint32_t packed);
    void ShowAnchors();
    void ShowText();

    std::string TypeName() const override { return "CommandRowLabel"; }

private:
    void Hide();
};

// The object under which a window makes its rows.
class RowContainer : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;

    eng::GameObject* GetRoot() const { return root.get(); }
    // Off and on again, so the layout is rebuilt; an inactive root ends active.
    void Refresh();
    void Hide();
    void Show();

    std::string TypeName() const override { return "RowContainer"; }
};

// What a list row hands a pointer click: its number among the active rows and the window's action.
struct RowClickTarget {
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onClick;

    void SetIntValue(std::int32_t value) { index = value; }
    void Click() const {
        if (onClick)
            onClick(index);
    }
};

// The colour rule of a selectable line: disabled grey (4), enabled and selected the highlight (2), else the
// normal text colour (0).
std::uint32_t SelectableLineColour(bool enabled, bool selected);

// One row of the battle command window: a command record shown by its label and an enabled flag.
class CommandListRow : public eng::MonoBehaviour {
public:
    RowClickTarget clickTarget;
    eng::Ref<CommandRowLabel> label;
    const MasterRecord* command = nullptr;
    // Whether the command can be chosen now (false until set).
    bool isEnabled = false;

    void Init();
    // Stores the record and shows its text.
    void SetData(const MasterRecord* record);
    // The message of the record's string column 1 (empty for a null record or a missing text), with every
    // occurrence of its first markup tag removed.
    void SetDataText(const MasterRecord* record);
    void SetSelected(bool selected);
    // Colour 0 or 4; the selected look is not kept.
    void SetEnabled(bool value);
    void SetColor(std::uint32_t packed);
    eng::GameObject* FirstAnchor() const;
    eng::GameObject* SecondAnchor() const;

    std::string TypeName() const override { return "CommandListRow"; }
};

// One option line of the title menu, the popups and the save and list screens, coloured by the same rule.
class OptionLabel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    bool isEnabled = true;

    void SetHighlighted(bool selected);

    std::string TypeName() const override { return "OptionLabel"; }
};

}  // namespace game::lists
