/*
 * Builds binding tables, edits them and pushes them into the live input services. Keyboard and
 * mouse tables go to the input manager's key source, pad tables to PadConfig through
 * KeyInputSource. The two rebind methods work on the table they are given, so a pad change takes
 * effect only once the table is applied; key lists are shared with the source after ApplyKeyTable,
 * so a later RebindKey on that table also changes the live lists.
 */
#include "game/system/input/KeyBindingSetup.h"

#include <optional>

#include "engine/core/Errors.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PlatformInfo.h"

namespace game {

namespace {

InputManager& RequireManager(const char* operation) {
    const eng::Ref<InputManager>& manager = InputManager::Instance();
    if (!manager)
        throw eng::NullReferenceException(std::string(operation) +
                                          " needs the input manager, which does not exist");
    return *manager;
}

// The list is emptied before first is read, so first must not refer to an element of that list.
void FillWithKey(std::vector<InputBinding>& list, ActionId id, const InputBinding& first, int kind) {
    list.clear();
    list.push_back(first);
    if (kind == kKindKeyboard)
        for (int extra : KeyTables::GetExtraKeys(static_cast<int>(id)))
            list.push_back(KeyBinding(extra, kKindKeyboard));
}

}  // namespace

KeyTable KeyBindingSetup::DefaultKeyTable() {
    KeyTable table;
    for (int id = 0; id < kActionCount; ++id) {
        BindingList list = MakeBindingList({KeyBinding(KeyTables::GetDefaultKey(id), kKindKeyboard)});
        for (int extra : KeyTables::GetExtraKeys(id))
            list->push_back(KeyBinding(extra, kKindKeyboard));
        table[static_cast<ActionId>(id)] = std::move(list);
    }
    return table;
}

KeyTable KeyBindingSetup::DefaultMouseTable() {
    KeyTable table;
    for (ActionId id : {ActionId::Decide, ActionId::Cancel})
        table[id] = MakeBindingList({KeyBinding(KeyTables::GetMouseKey(static_cast<int>(id)), kKindMouse)});
    return table;
}

PadLayout KeyBindingSetup::DefaultPadTable(int padType) {
    return KeyInputSource::BuildFamilyLayout(padType);
}

void KeyBindingSetup::ApplyKeyTable(int kind, const KeyTable& table) {
    KeyInputSource& source = RequireManager("ApplyKeyTable").GetKeySource();
    // SetBindings refuses a null or empty list instead of removing the entry, so without this
    // clear an action missing from the table would keep its old keys.
    if (kind == kKindKeyboard || kind == kKindMouse)
        source.ClearKind(kind);
    for (const InputAction* action : InputAction::All()) {
        const auto it = table.find(action->id());
        source.SetBindings(kind, action->name(), it == table.end() ? nullptr : it->second);
    }
}

void KeyBindingSetup::ApplyPadTable(const PadLayout& table) {
    // Called only for its exception: the pad layout itself goes to PadConfig, not to the manager.
    RequireManager("ApplyPadTable");
    KeyInputSource::ApplyPadLayout(table);
}

// Without an input manager the first call throws, before any binding has changed.
void KeyBindingSetup::ResetToDefaults() {
    ApplyKeyTable(kKindKeyboard, DefaultKeyTable());
    ApplyKeyTable(kKindMouse, DefaultMouseTable());
    ApplyPadTable(DefaultPadTable(PlatformInfo::GetPlatformValue()));
}

// Unlike the two apply methods, this and the next two answer false without an input manager
// instead of throwing. With one, HasBinding still throws for a kind the source does not store,
// such as 1.
bool KeyBindingSetup::SetBindings(int kind, const InputAction& action, BindingList list) {
    if (!InputManager::HasInstance())
        return false;
    return InputManager::Instance()->GetKeySource().SetBindings(kind, action.name(), std::move(list));
}

bool KeyBindingSetup::SetPadBinding(const InputAction& action, int button) {
    if (!InputManager::HasInstance())
        return false;
    return InputManager::Instance()->GetKeySource().SetPadBinding(action.name(), button);
}

bool KeyBindingSetup::HasBinding(int kind, const InputAction& action) {
    if (!InputManager::HasInstance())
        return false;
    return InputManager::Instance()->GetKeySource().HasBinding(kind, action.name());
}

// Swaps first keys and rebuilds both lists. With action A on key 10 and B on key 20, rebinding A
// to 20 leaves A with 20 and B with 10, each followed by its own extra keys on the keyboard kind.
KeyTable& KeyBindingSetup::RebindKey(int kind, const InputAction& action, int keyCode, KeyTable& table) {
    const ActionId self = action.id();
    std::optional<InputBinding> oldFirst;
    // Copied by value, because refilling the action's list below destroys the original element.
    if (const auto it = table.find(self); it != table.end() && it->second && !it->second->empty())
        oldFirst = KeyBinding(it->second->front().keyCode, it->second->front().device);

    std::optional<ActionId> other;
    // Looks through whole lists, so an extra key counts as a match too. If several actions hold
    // the key, the last one visited is taken.
    for (const auto& [id, list] : table) {
        if (!list)
            continue;
        for (const InputBinding& b : *list)
            if (b.keyCode == keyCode)
                other = id;
    }

    // The action's own entry, even when it had none: rebinding must never land on another action.
    BindingList& own = table[self];
    if (!own)
        own = MakeBindingList();
    // Refills the existing list in place rather than putting a new one in the table, so every
    // holder of that list sees the new key.
    FillWithKey(*own, self, KeyBinding(keyCode, kind), kind);

    if (other && oldFirst) {
        // This list cannot be null, since the search skipped null lists.
        BindingList& theirs = table[*other];
        FillWithKey(*theirs, *other, *oldFirst, kind);
    }
    return table;
}

PadLayout& KeyBindingSetup::RebindPad(const InputAction& action, int button, PadLayout& table) {
    const ActionId self = action.id();
    // Stays kNoPadButton when the action has no entry, so that case and a stored kNoPadButton are
    // handled alike.
    int old = kNoPadButton;
    if (const auto it = table.find(self); it != table.end())
        old = it->second;

    // The search must come before the write to table[self]; afterwards the action itself would
    // match and could hide the real previous holder.
    std::optional<ActionId> other;
    for (const auto& [id, b] : table)
        if (b == button)
            other = id;

    table[self] = button;
    // With A on button 3 and B on 5, giving A button 5 moves B to 3. If A already had 5, the match
    // is A itself and nothing is exchanged.
    if (other && *other != self) {
        // The actions exchange their buttons; an action that had none gives the other none, rather than
        // leaving one button on two actions.
        if (old != kNoPadButton)
            table[*other] = old;
        else
            table.erase(*other);
    }
    return table;
}

}  // namespace game
