#pragma once

#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::lists {

class BattleCommandMenu;
class BattleEntryListWindow;
class BattleItemRow;
class BattleKeyGuideStrip;
class BattleMenuRoot;
class CaptionWidget;
class CommandListRow;
class CompactStatusRow;
class EntryRowWidget;
class EquipSlotWindow;
class MarkerStrip;
class PartyStatusPanel;
class PartyStatusRow;
class TargetGroupPanel;
class TargetGroupRow;

// The key-driven battle menu laid out by code, part by part, as the sample game's prefabs lay it out: the
// status and group panels with their row makers, the command window, the target selector, the help strip,
// the guide item, the ability list, the equipment slots and the item window. The sample's battle menu
// prefab and the benchmark build their menus with it. Nothing is loaded or opened here.
class BattleMenuLayout {
public:
    BattleMenuLayout() = delete;

    // The icons a status row's condition line has room for.
    static constexpr int kConditionIcons = 4;
    // The icons of the marker strip: the input sequence shows its codes there, ten at a time.
    static constexpr int kMarkerIcons = 10;

    // A UI child of the parent (none: a root).
    static eng::GameObject* Child(eng::GameObject* parent, const std::string& name);
    static eng::Text* TextUnder(eng::GameObject* parent, const char* name);

    static CommandListRow* MakeCommandRow(eng::GameObject* parent);
    // A full status row; its condition line (a `StatusLine` on "Conditions") rotates the member's
    // conditions through its label and icon row.
    static PartyStatusRow* MakeFullRow(eng::GameObject* parent);
    static CompactStatusRow* MakeCompactRow(eng::GameObject* parent);
    // A status panel with its two containers and row makers (rows not built).
    static PartyStatusPanel* MakeStatusPanel(eng::GameObject* parent);
    static TargetGroupRow* MakeGroupRow(eng::GameObject* parent);
    // A group panel with its row container and row maker (rows not built).
    static TargetGroupPanel* MakeGroupPanel(eng::GameObject* parent);
    static EntryRowWidget* MakeEntryRow(eng::GameObject* parent);
    // An item row with its name label and count.
    static BattleItemRow* MakeItemRow(eng::GameObject* parent);

    // The ability window under the parent: its root, the list panel with the rows' parent and the empty
    // list's mark, the extra panel with its row, the description panel with its text and placeholder, the
    // hint and the window's fade group.
    static BattleEntryListWindow* MakeAbilityWindow(eng::GameObject* parent);
    // The equipment slot window under the parent: its root, a row per slot type in order (two to a line;
    // the name with its icon, the marker, the slot's caption and the note), the cursor's parent, the
    // description with its frame and placeholder, and its guide item.
    static EquipSlotWindow* MakeSlotWindow(eng::GameObject* parent);

    // The marker strip under the parent: an icon strip of kMarkerIcons icons, each with its first and
    // further mark and its extra part (the root clears the strip when it sets up).
    static MarkerStrip* MakeMarkerStrip(eng::GameObject* parent);
    // The caption above the command menu: its caption part (an icon and the label whose alignment it sets)
    // and the second text's plain label in its container.
    static CaptionWidget* MakeCaption(eng::GameObject* parent);

    // Fills a command menu already on its object: rows for five members, four groups and six commands.
    static void FillCommandMenu(BattleCommandMenu& menu);
    // A command menu under the parent, filled.
    static BattleCommandMenu* MakeCommandMenu(eng::GameObject* parent);
    // The battle menu's root on the object: its command menu, caption and marker strip parents and makers,
    // its two sub-panels, the extra part and the view's rectangle.
    static BattleMenuRoot* BuildRoot(eng::GameObject* object);
    // The battle's guide strip (the menu host's pause panel): seven guide items and the extra item, each with
    // two key icons and its texts.
    static BattleKeyGuideStrip* BuildGuideStrip(eng::GameObject* object);
};

}  // namespace game::lists
