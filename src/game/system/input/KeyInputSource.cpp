/*
 * Stores keyboard and mouse bindings by input kind and action name, and answers whether an action
 * is down, held or up. Keyboard and mouse questions walk the action's binding list, while pad
 * questions go to the PadConfig singleton, which keeps the pad's buttons itself. A hit notes its
 * device in recentDevice, which InputManager reads. Binding lists are shared with the tables they
 * came from, so changing such a list affects the next query.
 */
#include "game/system/input/KeyInputSource.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/NamedInputSource.h"
#include "game/system/input/PadButton.h"
#include "game/system/input/PadConfig.h"
#include "game/system/input/PlatformInfo.h"

namespace game {

namespace {
constexpr int kMouseLeft = static_cast<int>(eng::KeyCode::Mouse0);
constexpr int kMouseRight = static_cast<int>(eng::KeyCode::Mouse1);
}  // namespace

// Indexing creates the two empty kinds. Kind throws for a kind without an entry, so both must
// exist before the first SetBindings or HasBinding. The pad gets none, as its buttons live in
// PadConfig.
KeyInputSource::KeyInputSource() {
    bindingsByKind_[kKindKeyboard];
    bindingsByKind_[kKindMouse];
}

KeyInputSource::ActionBindings& KeyInputSource::Kind(int kind, const char* operation) {
    const auto it = bindingsByKind_.find(kind);
    if (it == bindingsByKind_.end())
        throw eng::KeyNotFoundException(std::string(operation) + ": the binding store has no input kind " +
                                        std::to_string(kind));
    return it->second;
}

// Reuses the lookup above through a const_cast; that lookup only finds or throws and changes
// nothing in the object.
const KeyInputSource::ActionBindings& KeyInputSource::Kind(int kind, const char* operation) const {
    return const_cast<KeyInputSource*>(this)->Kind(kind, operation);
}

bool KeyInputSource::Ask(int kind, std::string_view action, int queryType, bool allowMouseClick) {
    if (kind != kKindPad)
        return Query(kind, action, queryType, allowMouseClick);
    if (!PadConfig::HasInstance())
        return false;
    const PadConfig& pad = *PadConfig::Instance();
    // Most frames no button or direction is in a state the query asks for: then no action's button is.
    const bool anyInState = queryType == kQueryDown   ? pad.AnyInState(1)
                            : queryType == kQueryHeld ? pad.AnyInState(1) || pad.AnyInState(2)
                                                      : pad.AnyInState(3);
    // The held query checks states 1 and 2, so a button that also answers the down query is not
    // ruled out. Leaving here saves the lookup by action name.
    if (!anyInState)
        return false;
    const int button = pad.GetPadForAction(action);
    const bool hit = queryType == kQueryDown   ? pad.IsDown(button)
                     : queryType == kQueryHeld ? pad.IsHeld(button)
                                               : pad.IsUp(button);
    // Written only on a hit, so a miss keeps the device noted last.
    if (hit)
        recentDevice = 1;
    return hit;
}

bool KeyInputSource::IsDown(int kind, std::string_view action, bool allowMouseClick) {
    return Ask(kind, action, kQueryDown, allowMouseClick);
}

bool KeyInputSource::IsHeld(int kind, std::string_view action, bool allowMouseClick) {
    return Ask(kind, action, kQueryHeld, allowMouseClick);
}

bool KeyInputSource::IsUp(int kind, std::string_view action, bool allowMouseClick) {
    return Ask(kind, action, kQueryUp, allowMouseClick);
}

// Makes two passes, keys first and named inputs second, and does not stop at a hit. recentDevice
// therefore ends as the device of the last hit: a key and a named input active together leave it
// at 1.
bool KeyInputSource::Query(int kind, std::string_view action, int queryType, bool allowMouseClick) {
    // The list may be changed by its table's owner, never during the query: take a copy of the pointer.
    const BindingList list = ListOf(kind, action);
    if (!list)
        return false;
    const bool isConfirm = action == InputAction::Decide.name();

    bool result = false;
    for (const InputBinding& b : *list) {
        if (b.type != InputBinding::kTypeKey)
            continue;
        // Ends the whole query, not just this binding: later keys and all named inputs go unasked,
        // while a hit on an earlier key is kept. For a confirm list of key K and then the left
        // button, K still counts; in the reverse order K is never reached. The test is on the key
        // code, so it holds for keyboard lists as well.
        if (isConfirm && !allowMouseClick && (b.keyCode == kMouseLeft || b.keyCode == kMouseRight))
            return result;
        if (QueryKey(b.keyCode, queryType)) {
            result = true;
            recentDevice = b.device;
        }
    }
    for (const InputBinding& b : *list) {
        if (b.type != InputBinding::kTypeVirtual)
            continue;
        if (QueryVirtual(b.sourceName, b.value, queryType)) {
            result = true;
            // A named input is noted as the pad, whatever device its binding carries.
            recentDevice = 1;
        }
    }
    return result;
}

// Answers null for an unknown kind where Kind would throw, so a query on such a kind is simply
// false.
BindingList KeyInputSource::ListOf(int kind, std::string_view action) const {
    const auto byKind = bindingsByKind_.find(kind);
    if (byKind == bindingsByKind_.end())
        return nullptr;
    const auto entry = byKind->second.find(action);
    return entry == byKind->second.end() ? nullptr : entry->second;
}

// Predicts whether Query would differ between allowMouseClick false and true, by testing just the
// bindings that its early return cuts off. The two must be changed together. Unlike Query, it
// leaves recentDevice alone.
bool KeyInputSource::DependsOnMouseClick(int kind, std::string_view action, int queryType) const {
    if (kind == kKindPad || action != InputAction::Decide.name())
        return false;
    const BindingList list = ListOf(kind, action);
    if (!list)
        return false;
    bool pastMouse = false;
    for (const InputBinding& b : *list) {
        if (b.type != InputBinding::kTypeKey)
            continue;
        // Once set it stays set, so the mouse button and every key after it are tested, while
        // earlier keys give the same answer either way. With the list K, left button, M, pressing
        // only K gives false; pressing the left button or M gives true.
        pastMouse = pastMouse || b.keyCode == kMouseLeft || b.keyCode == kMouseRight;
        if (pastMouse && QueryKey(b.keyCode, queryType))
            return true;
    }
    // Without a mouse button in the list Query has no early return, so the flag changes nothing.
    if (!pastMouse)
        return false;
    // Query reaches named inputs only after its key pass, so the early return skips them all, even
    // those listed before the mouse button.
    for (const InputBinding& b : *list)
        if (b.type == InputBinding::kTypeVirtual && QueryVirtual(b.sourceName, b.value, queryType))
            return true;
    return false;
}

bool KeyInputSource::QueryKey(int keyCode, int queryType) {
    const auto key = static_cast<eng::KeyCode>(keyCode);
    switch (queryType) {
        case kQueryDown:
            return eng::Input::GetKeyDown(key);
        case kQueryHeld:
            return eng::Input::GetKey(key);
        case kQueryUp:
            return eng::Input::GetKeyUp(key);
        default:
            return false;
    }
}

bool KeyInputSource::QueryVirtual(std::string_view sourceName, int value, int queryType) {
    // Without a named input source these bindings never hit, and the key bindings keep working.
    if (!NamedInputSource::HasInstance())
        return false;
    const NamedInputSource& source = *NamedInputSource::Instance();
    switch (queryType) {
        case kQueryDown:
            return source.IsDown(sourceName, value);
        case kQueryHeld:
            return source.IsHeld(sourceName, value);
        case kQueryUp:
            return source.IsUp(sourceName, value);
        default:
            return false;
    }
}

// Returns copies, so changing the result does not affect the store. Pad buttons are not included,
// as this store does not hold them.
std::vector<InputBinding> KeyInputSource::GetBindings(std::string_view action) const {
    std::vector<InputBinding> out;
    for (const auto& [kind, actions] : bindingsByKind_) {
        const auto it = actions.find(action);
        if (it != actions.end() && it->second)
            out.insert(out.end(), it->second->begin(), it->second->end());
    }
    return out;
}

bool KeyInputSource::HasBinding(int kind, std::string_view action) const {
    const ActionBindings& actions = Kind(kind, "HasBinding");
    return actions.find(action) != actions.end();
}

bool KeyInputSource::SetBindings(int kind, std::string_view action, BindingList list) {
    // Checked before the kind is looked up, so a refused call keeps the old entry and does not
    // throw even for an unknown kind. Removing bindings takes ClearKind.
    if (!list || list->empty() || action.empty())
        return false;
    ActionBindings& actions = Kind(kind, "SetBindings");
    actions.insert_or_assign(std::string(action), std::move(list));
    return true;
}

// Refuses kNoPadButton, so this call cannot take a button away; ApplyPadLayout does that by
// writing to PadConfig directly.
bool KeyInputSource::SetPadBinding(std::string_view action, int button) {
    if (button == kNoPadButton || action.empty() || !PadConfig::HasInstance())
        return false;
    return PadConfig::Instance()->SetPadForAction(action, button);
}

void KeyInputSource::ClearKind(int kind) {
    if (kind == kKindPad)
        return;
    const auto it = bindingsByKind_.find(kind);
    // Empties the actions but keeps the kind's own entry, which Kind needs to find afterwards.
    if (it != bindingsByKind_.end())
        it->second.clear();
}

std::string KeyInputSource::Dump() const {
    std::string out;
    for (const auto& [kind, actions] : bindingsByKind_)
        for (const auto& [action, list] : actions) {
            out += "action: " + action + "\n";
            if (list)
                for (const InputBinding& b : *list)
                    out += "  binding: " + b.name + "\n";
        }
    return out;
}

PadLayout KeyInputSource::BuildFamilyLayout(int family) {
    PadLayout layout;
    for (int id = 0; id < kActionCount; ++id) {
        const int button = KeyTables::GetFamilyPadButton(family, id);
        // An action without a button is left out of the layout; ApplyPadLayout turns the gap back
        // into kNoPadButton.
        if (button != kNoPadButton)
            layout[static_cast<ActionId>(id)] = button;
    }
    return layout;
}

void KeyInputSource::ApplyPadLayout(const PadLayout& layout) {
    if (!PadConfig::HasInstance())
        return;
    PadConfig& pad = *PadConfig::Instance();
    // Goes through the actions rather than the layout's entries, so buttons from the previous
    // layout are overwritten even where the new one has nothing.
    for (const InputAction* action : InputAction::All()) {
        if (action->name().empty())
            continue;
        // An action the layout leaves out has no button. Button 0 here, as a plain lookup would give, would
        // make it fire with the confirm button.
        const auto it = layout.find(action->id());
        pad.SetPadForAction(action->name(), it == layout.end() ? kNoPadButton : it->second);
    }
}

void KeyInputSource::InstallDefaults() {
    // SetBindings replaces one action at a time and the default mouse table covers only confirm
    // and cancel, so without the clears other actions would keep their mouse bindings.
    ClearKind(kKindKeyboard);
    ClearKind(kKindMouse);
    // The store is keyed by these names while queries pass InputAction names, so the two must
    // agree or the default is never found.
    for (const auto& [id, list] : KeyBindingSetup::DefaultKeyTable())
        SetBindings(kKindKeyboard, ActionIdName(id), list);
    for (const auto& [id, list] : KeyBindingSetup::DefaultMouseTable())
        SetBindings(kKindMouse, ActionIdName(id), list);
    // The pad part goes to PadConfig and is skipped when that does not exist; the key and mouse
    // defaults are in place either way.
    ApplyPadLayout(BuildFamilyLayout(PlatformInfo::GetPlatformValue()));
}

}  // namespace game
