/*
 * Lays out one button-guide item from a stored request. Show keeps the texts, keys and D-pad
 * choice and passes them to Layout, and Relayout runs Layout again on the same data, so a change
 * of device only needs that call. Layout first blanks what the last pass left, then asks which
 * device is in use and fills the icon slots with key glyphs, or turns on the shared D-pad glyph.
 * Hide blanks the parts and can hand the entry to the guide registry.
 */
#include "game/ui/widgets/KeyGuideEntry.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputDeviceWatcher.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// Entries of UiColorTable that Reset gives back to the text labels and to the key names.
constexpr std::int32_t kLabelColour = 0;
constexpr std::int32_t kKeyNameColour = 8;

// Gives the object to switch for an icon: its parent, or the icon's own object when it has no
// parent. A missing or destroyed icon gives null, which SetFrameShown ignores.
eng::GameObject* FrameOf(eng::Image* icon) {
    if (!eng::Alive(icon))
        return nullptr;
    eng::Transform* parent = icon->transform()->parent();
    return parent ? parent->gameObject() : icon->gameObject();
}

void SetFrameShown(eng::Image* icon, bool shown) {
    if (eng::GameObject* frame = FrameOf(icon); frame && frame->activeSelf() != shown)
        frame->SetActive(shown);
}

// The device watcher's answer wins over the input manager's recent device. With neither present
// the result is 0, which IsGamepadActive takes as not being the pad.
int DeviceKind() {
    if (InputDeviceWatcher::HasInstance())
        return InputDeviceWatcher::Instance()->device();
    return InputManager::HasInstance() ? InputManager::Instance()->GetRecentDevice() : 0;
}

}  // namespace

void KeyGuideEntryView::Reset() {
    for (const auto& icon : icons)
        SetFrameShown(icon.get(), false);
    for (const auto& name : keyNames)
        UiViewUtil::ResetLabel(name.get(), UiColorTable::Get(kKeyNameColour));
    for (eng::Text* label : {mainLabel.get(), subLabel.get(), separator.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(kLabelColour));
}

void KeyGuideEntryView::Clear() {
    // Checked before Reset, so a view without its main label throws with nothing changed.
    if (!mainLabel)
        throw eng::NullReferenceException("KeyGuideEntryView::Clear: the view has no main label");
    Reset();
    // Has to follow Reset, which empties the separator; the label stays hidden until Layout shows
    // it between two keys.
    UiExtensions::SetTextSafe(separator.get(), KeyGuideEntry::kDefaultSeparator);
    UiExtensions::SetComponentActive(mainLabel.get(), true);
    for (const auto& name : keyNames)
        UiExtensions::SetComponentActive(name.get(), true);
}

void KeyGuideEntryView::SetKeyTextColors(std::uint32_t packed) {
    for (const auto& name : keyNames)
        UiExtensions::SetColorSafe(name.get(), UiColorTable::Unpack(packed));
}

void KeyGuideEntryView::SetTextColors(std::uint32_t packed) {
    UiExtensions::SetColorSafe(mainLabel.get(), UiColorTable::Unpack(packed));
    UiExtensions::SetColorSafe(subLabel.get(), UiColorTable::Unpack(packed));
}

void KeyGuideEntry::Show(const MessageRequest& request, bool alternativeSeparator) {
    // Leaves before anything is stored, so the previous request stays in place.
    if (!MessageTable::HasInstance())
        return;
    plainDpad_ = request.option != 0;
    textKey_ = request.text;
    subTextKey_ = request.secondText;
    keys_ = request.keys;
    Layout(textKey_, subTextKey_, keys_, alternativeSeparator);
}

void KeyGuideEntry::Hide(bool registerEntry) {
    if (view)
        view->Clear();
    if (dpadGlyph) {
        dpadGlyph->Reset();
        UiExtensions::SetComponentActive(dpadGlyph.get(), false);
    }
    // Only the main text key is emptied; the second text key, the keys and the D-pad choice stay
    // stored until the next Show.
    textKey_.clear();
    if (registerEntry && KeyGuideRegistry::HasInstance())
        KeyGuideRegistry::Instance()->RegisterEntry(this);
}

void KeyGuideEntry::Relayout() {
    // Show does not store its separator choice, so there is none to repeat here.
    Layout(textKey_, subTextKey_, keys_, false);
}

// Works in three steps: texts, blanking, then glyphs. Without a view, it only resets and hides the
// D-pad glyph.
void KeyGuideEntry::Layout(const std::string& textKey, const std::optional<std::string>& subTextKey,
                           const std::vector<const InputAction*>& keys, bool alternativeSeparator) {
    KeyGuideEntryView* parts = view.get();
    if (parts) {
        UiViewUtil::SetTextByKey(parts->mainLabel.get(), textKey);
        UiExtensions::SetComponentActive(parts->mainLabel.get(), true);
        if (!subTextKey || subTextKey->empty()) {
            UiViewUtil::SetTextByKey(parts->subLabel.get(), "");
            UiExtensions::SetComponentActive(parts->subLabel.get(), false);
        } else {
            UiViewUtil::SetTextByKey(parts->subLabel.get(), *subTextKey);
            UiExtensions::SetComponentActive(parts->subLabel.get(), true);
        }
    }
    if (dpadGlyph) {
        dpadGlyph->Reset();
        UiExtensions::SetComponentActive(dpadGlyph.get(), false);
    }
    if (!parts)
        return;
    // The loop below only turns parts on, so whatever the last layout showed is cleared first.
    // Otherwise going from two keys to one would leave the second icon and the separator visible.
    UiExtensions::SetComponentActive(parts->separator.get(), false);
    for (const auto& icon : parts->icons)
        SetFrameShown(icon.get(), false);
    for (const auto& name : parts->keyNames)
        UiExtensions::SetTextSafe(name.get(), "");

    const bool pad = IsGamepadActive();
    const int padType = pad ? PlatformInfo::GetPlatformValue() : 0;
    // A plain D-pad request on the pad shows the glyph with no direction and skips the keys, whose
    // frames stay hidden. On the keyboard the same request goes on to its key icons.
    if (plainDpad_ && pad) {
        UiExtensions::SetComponentActive(dpadGlyph.get(), true);
        return;
    }
    std::size_t keyIndex = 0;
    for (const auto& iconRef : parts->icons) {
        // keyIndex does not move on here, so a null key ends the listing: keys A, null, B show A
        // alone, as the remaining icons meet the same null.
        if (keyIndex >= keys.size() || keys[keyIndex] == nullptr)
            continue;
        const InputAction& key = *keys[keyIndex];
        const int direction = KeyTables::GetDirectionCode(key);
        // A direction key on the pad uses up its icon slot but leaves that frame hidden. Several
        // such keys all go to the one shared glyph.
        if (direction != 0 && pad) {
            UiExtensions::SetComponentActive(dpadGlyph.get(), true);
            if (dpadGlyph)
                dpadGlyph->ShowDirection(direction, true);
        } else if (eng::Image* icon = iconRef.get(); eng::Alive(icon)) {
            SetFrameShown(icon, true);
            UiExtensions::SetSpriteSafe(icon, LoadKeyIcon(padType, &key));
            // Comes after the sprite is set, because the native size is taken from the sprite.
            icon->SetNativeSize();
            if (!pad && keyIndex < parts->keyNames.size())
                UiExtensions::SetTextSafe(parts->keyNames[keyIndex].get(), KeyTables::GetKeyLabel(key));
        }
        // Reached from the second key on, so a single key has no separator. A third key sets the
        // same label again.
        if (keyIndex >= 1) {
            UiExtensions::SetTextSafe(parts->separator.get(),
                                      alternativeSeparator ? kAlternativeSeparator : kDefaultSeparator);
            UiExtensions::SetComponentActive(parts->separator.get(), true);
        }
        ++keyIndex;
    }
}

eng::Sprite* KeyGuideEntry::LoadKeyIcon(int padType, const InputAction* action, bool preferPointer) {
    if (!action || !AssetLoader::HasInstance())
        return nullptr;
    // The lookup has two stages: the action and pad type give a glyph name, and the name map turns
    // that into the asset name the loader knows. A glyph without a mapping stops at the empty
    // name.
    const std::string glyph = KeyTables::GetGlyphName(padType, *action, preferPointer);
    const std::string name = NameMapTable::Instance().GetName<eng::Sprite>(kKeyIconGroup, glyph);
    if (name.empty())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(kKeyIconGroup, name);
}

bool KeyGuideEntry::IsGamepadActive() {
    return DeviceKind() == 1;
}

void KeyGuideEntry::SetTextColor(std::uint32_t packed) {
    if (view)
        view->SetTextColors(packed);
}

void KeyGuideEntry::SetKeyTextColor(std::uint32_t packed) {
    if (view)
        view->SetKeyTextColors(packed);
}

void KeyGuideEntry::SetIconColor(const eng::Color& colour, int index) {
    if (!view)
        return;
    // The index is checked only once there is a view. With two icons, 0 and 1 pass, while -1 and 2
    // throw.
    if (index < 0 || static_cast<std::size_t>(index) >= view->icons.size())
        throw eng::ArgumentOutOfRangeException(fmt::format("KeyGuideEntry::SetIconColor: no icon {}", index));
    UiExtensions::SetGraphicColorSafe(view->icons[static_cast<std::size_t>(index)].get(), colour);
}

}  // namespace game
