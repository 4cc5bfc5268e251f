#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/system/input/InputBinding.h"

namespace game {

// The bound-key source the input manager owns: per input kind a map from action name to the action's
// bindings, and the answers to "went down / is held / went up this frame" for one kind at a time. Kind 0 is
// the keyboard and kind 2 the mouse (both engine key codes in the store, plus named inputs on kind 2); kind
// 1, the pad, is answered by the pad configuration's own action map.
class KeyInputSource {
public:
    static constexpr int kQueryDown = 0;
    static constexpr int kQueryHeld = 1;
    static constexpr int kQueryUp = 2;

    KeyInputSource();

    // The device of the binding that most recently fired in a query (0 keyboard, 1 pad, 2 mouse), the
    // keyboard until something fires; the UI sets it to 2 when it takes a click as an action.
    int recentDevice = kKindKeyboard;

    bool IsDown(int kind, std::string_view action, bool allowMouseClick);
    bool IsHeld(int kind, std::string_view action, bool allowMouseClick);
    bool IsUp(int kind, std::string_view action, bool allowMouseClick);
    // The store query of kinds 0 and 2. For the confirm action without allowMouseClick the walk stops at the
    // first binding to mouse button 0 or 1 (so a left click is not a confirm unless the caller allows it).
    bool Query(int kind, std::string_view action, int queryType, bool allowMouseClick);
    // Whether Query's answer or its device could depend on allowMouseClick now: the confirm action with a
    // binding to mouse button 0 or 1 of which that binding or one the walk reaches after it is active.
    // Reads the input only.
    bool DependsOnMouseClick(int kind, std::string_view action, int queryType) const;

    static bool QueryKey(int keyCode, int queryType);
    static bool QueryVirtual(std::string_view sourceName, int value, int queryType);

    // The action's bindings of every kind that has it, kind 0 first.
    std::vector<InputBinding> GetBindings(std::string_view action) const;
    // Whether the kind has an entry for the action. Throws KeyNotFoundException for a kind other than 0
    // and 2.
    bool HasBinding(int kind, std::string_view action) const;
    // Stores the list itself as the action's entry. False, changing nothing, for a null or empty list or an
    // empty action name. Throws KeyNotFoundException for a kind other than 0 and 2.
    bool SetBindings(int kind, std::string_view action, BindingList list);
    // The pad configuration's assignment; false for 999 or an empty name (and while there is no pad
    // configuration).
    bool SetPadBinding(std::string_view action, int button);
    // Removes every entry of kind 0 or 2; does nothing for other kinds.
    void ClearKind(int kind);
    // Every action of every kind with the names of its bindings, one line each.
    std::string Dump() const;

    // The default pad layout of a controller family: every action id whose default button is not 999.
    static PadLayout BuildFamilyLayout(int family);
    // Gives every action of the action list its button of the layout, or no button (999) where the layout
    // has none, in the pad configuration; actions the configuration does not map stay unmapped.
    static void ApplyPadLayout(const PadLayout& layout);
    // Default keyboard bindings on kind 0, the confirm and cancel mouse buttons on kind 2, and the pad layout
    // of the platform's controller family.
    void InstallDefaults();

private:
    using ActionBindings = std::map<std::string, BindingList, std::less<>>;
    ActionBindings& Kind(int kind, const char* operation);
    const ActionBindings& Kind(int kind, const char* operation) const;
    bool Ask(int kind, std::string_view action, int queryType, bool allowMouseClick);
    // The kind's list for the action; none for a kind or action without one.
    BindingList ListOf(int kind, std::string_view action) const;

    std::map<int, ActionBindings> bindingsByKind_;
};

}  // namespace game
