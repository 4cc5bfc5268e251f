/*
 * Assembles one key configuration row in code and fills it with an action's captions and bound key
 * or button. Create stores the parts it builds in the row's public references, and the other
 * methods work through those references. SetBinding is the main path: it gets the binding's name
 * from BindingText, writes it into the device's value cell, passes the action to the glyph label
 * and then fills the captions. SetMode hides the cell that SetBinding shows and replaces the
 * caption, so a special row needs SetMode after SetBinding.
 */
#include "game/menu/options/KeyConfigRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/InputGlyphLabel.h"
#include "game/menu/options/InputGlyphView.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputBinding.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/DpadGlyphView.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::options {

namespace {
constexpr std::int32_t kResetCaption = 344;
constexpr std::int32_t kPadViewCaption = 345;
constexpr std::int32_t kKeyViewCaption = 352;

eng::Text* AddText(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<eng::Text>();
}

eng::GameObject* AddChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A glyph image inside its frame object, and the key name written over it (beside the frame, so that a key
// without a cap sprite still shows its name).
eng::Image* AddGlyphImage(eng::GameObject* parent, const std::string& frameName, InputGlyphView& view) {
    // The image hangs under the frame but the key name hangs under the frame's parent, so hiding
    // the frame leaves the name visible.
    eng::GameObject* frame = AddChild(parent, frameName);
    auto* image = AddChild(frame, "Glyph")->AddComponent<eng::Image>();
    image->set_raycastTarget(false);
    // The two lists grow together, so an index means the same glyph in both: here 0 is the first
    // glyph and 1 the second.
    view.images.emplace_back(image);
    view.keyNameTexts.emplace_back(AddText(parent, frameName + "KeyName"));
    return image;
}

// The input glyph label of a value cell: the caption, the glyphs of one or two actions with the join mark
// between them, and in the pad's cell the D-pad picture that a direction action lights.
InputGlyphLabel* AddGlyphLabel(eng::GameObject* cell, bool pad) {
    eng::GameObject* object = AddChild(cell, "Glyph");
    auto* view = object->AddComponent<InputGlyphView>();
    view->caption = AddText(object, "Caption");
    // The order of these two calls fixes the indexes in the view's lists, so the first action's
    // glyph must be added before the second's.
    view->firstImage = AddGlyphImage(object, "FirstFrame", *view);
    view->secondImage = AddGlyphImage(object, "SecondFrame", *view);
    view->joinMark = AddText(object, "JoinMark");
    auto* label = object->AddComponent<InputGlyphLabel>();
    label->view = view;
    if (pad) {
        eng::GameObject* dpadObject = AddChild(object, "Dpad");
        auto* parts = dpadObject->AddComponent<DpadGlyphParts>();
        parts->base = AddChild(dpadObject, "Base")->AddComponent<eng::Image>();
        parts->up = AddChild(dpadObject, "Up")->AddComponent<eng::Image>();
        parts->down = AddChild(dpadObject, "Down")->AddComponent<eng::Image>();
        parts->left = AddChild(dpadObject, "Left")->AddComponent<eng::Image>();
        parts->right = AddChild(dpadObject, "Right")->AddComponent<eng::Image>();
        auto* dpad = dpadObject->AddComponent<DpadGlyphView>();
        dpad->parts = parts;
        label->directionGlyph = dpad;
        dpadObject->SetActive(false);
    }
    // Runs last, once the view holds its caption, glyphs and join mark.
    view->Reset();
    return label;
}

// Puts a text back to empty, normal colour and hidden; null is skipped. The colour matters because
// SetHighlighted may have left the highlight colour on a text that is about to be reused.
void KeyConfigRowResetText(eng::Text* text) {
    if (text == nullptr)
        return;
    text->set_text("");
    text->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
    text->gameObject()->SetActive(false);
}
}  // namespace

KeyConfigRow* KeyConfigRow::Create(eng::GameObject* parent, const std::string& name, std::int32_t kind,
                                   bool mouse) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    // A null parent is allowed and leaves the new row unparented.
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    auto* row = object->AddComponent<KeyConfigRow>();
    // The kind is only stored here. Nothing about the row's look follows from it until SetMode is
    // called.
    row->rowKind = kind;
    row->mouseRow = mouse;
    // The caption must be the first entry, because SetCaption and CaptionText read the front of
    // the list.
    row->texts.push_back(AddText(object, "Caption"));
    row->descriptionTexts.push_back(AddText(object, "Description1"));
    row->descriptionTexts.push_back(AddText(object, "Description2"));
    eng::Text* pad = AddText(object, "PadCell");
    eng::Text* key = AddText(object, "KeyCell");
    row->padValue = pad;
    row->keyValue = key;
    // Each cell is the value text's own object and the glyph label is its child, so switching a
    // cell off hides name and glyphs together.
    row->padCell = pad->gameObject();
    row->keyCell = key->gameObject();
    row->padGlyph = AddGlyphLabel(row->padCell.get(), true);
    row->keyGlyph = AddGlyphLabel(row->keyCell.get(), false);
    eng::GameObject* frame = eng::GameObject::CreateUI("BindingFrame");
    frame->transform()->SetParent(object->transform(), false);
    row->bindingFrame = frame;
    row->anchorA = row->texts.front()->gameObject();
    row->anchorB = frame;
    row->anchorC = key->gameObject();
    return row;
}

// Finds the display name of an action's binding, or an empty string when there is none. Pad names
// come from a table chosen by platform and need no input manager; keyboard and mouse names are
// read from the current bindings.
std::string KeyConfigRow::BindingText(std::int32_t deviceType, std::int32_t actionSlot, bool mouse) {
    // Slots of 0 or less mean no action and must be stopped before the lookup by slot.
    if (actionSlot <= 0)
        return std::string();
    const InputAction& action = InputAction::FromSlot(actionSlot);
    if (deviceType == kPadColumn)
        return KeyTables::GetPadGlyphName(PlatformInfo::GetPlatformValue(), action);
    if (!InputManager::HasInstance())
        return std::string();
    const int device = mouse ? kKindMouse : kKindKeyboard;
    // The first match wins. A mouse row passes over the action's keyboard bindings and an ordinary
    // row over its mouse bindings, and a key code of 0 counts as unbound.
    for (const InputBinding& binding : InputManager::GetBindings(action))
        if (binding.type == InputBinding::kTypeKey && binding.device == device && binding.keyCode != 0)
            return eng::KeyCodeName(static_cast<eng::KeyCode>(binding.keyCode));
    return std::string();
}

// An empty text also hides the caption object, and a later non-empty one shows it again.
void KeyConfigRow::SetCaption(const std::string& text) {
    if (texts.empty() || !texts.front())
        return;
    texts.front()->set_text(text);
    texts.front()->gameObject()->SetActive(!text.empty());
}

void KeyConfigRow::SetBinding(std::int32_t deviceType, std::int32_t slot, bool noHighlight,
                              const std::vector<std::int32_t>& keys) {
    actionSlot_ = slot;
    // The label is taken once. On a fresh row keys {500, 501} set it to 500, and a later call with
    // {510} leaves it at 500; a value given earlier through set_labelPlace is kept in the same
    // way.
    if (labelPlace_ == 0 && !keys.empty())
        labelPlace_ = keys.front();
    // Without an action the value text still becomes empty, but the glyph label is not called;
    // Clear is what empties it.
    const InputAction* action = slot > 0 ? &InputAction::FromSlot(slot) : nullptr;
    const std::int32_t firstKey = keys.empty() ? 0 : keys.front();
    // Any device type other than 17 and 18 refreshes just the pad's text and glyph. Column
    // visibility and captions stay as they were, and the glyph gets 0 in place of the platform
    // value.
    if (deviceType != kPadColumn && deviceType != kKeyColumn) {
        UiExtensions::SetTextSafe(padValue.get(), BindingText(kPadColumn, slot, mouseRow));
        if (padGlyph && action != nullptr)
            padGlyph->Show(firstKey, 0, noHighlight, mouseRow, {action});
        return;
    }
    // Must match SetColumn, where 1 selects the pad's cell.
    SetColumn(deviceType == kPadColumn ? 1 : 0);
    eng::Text* value = deviceType == kPadColumn ? padValue.get() : keyValue.get();
    UiExtensions::SetTextSafe(value, BindingText(deviceType, slot, mouseRow));
    InputGlyphLabel* glyph = deviceType == kPadColumn ? padGlyph.get() : keyGlyph.get();
    if (glyph != nullptr && action != nullptr)
        glyph->Show(firstKey, deviceType == kPadColumn ? PlatformInfo::GetPlatformValue() : 0, noHighlight,
                    mouseRow, {action});
    // Text i takes key i, and texts beyond the keys are emptied and hidden. With three texts and
    // one key, the first shows and the other two disappear. Keys beyond the texts are ignored.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i])
            continue;
        const std::string text = i < keys.size() ? FixedText::Get(keys[i]) : std::string();
        texts[i]->set_text(text);
        texts[i]->gameObject()->SetActive(!text.empty());
    }
}

// Resetting all texts first removes leftovers when the new list is shorter. With the two texts
// Create builds, a third key is dropped.
void KeyConfigRow::SetDescriptionTexts(const std::vector<std::int32_t>& keys) {
    for (const eng::Ref<eng::Text>& text : descriptionTexts)
        KeyConfigRowResetText(text.get());
    for (std::size_t i = 0; i < keys.size() && i < descriptionTexts.size(); ++i) {
        if (!descriptionTexts[i])
            continue;
        descriptionTexts[i]->set_text(FixedText::Get(keys[i]));
        descriptionTexts[i]->gameObject()->SetActive(true);
    }
}

void KeyConfigRow::SetMode(std::int32_t deviceType) {
    // An ordinary row leaves here with its cells and caption untouched, since SetBinding has
    // charge of them.
    if (rowKind == kOrdinary) {
        UiExtensions::SetObjectActive(bindingFrame.get(), true);
        return;
    }
    UiExtensions::SetObjectActive(bindingFrame.get(), false);
    // Only the named device's cell is hidden; the other keeps its state. A device type that is
    // neither 17 nor 18 hides no cell and gives a view row no new caption.
    if (deviceType == kPadColumn)
        UiExtensions::SetObjectActive(padCell.get(), false);
    else if (deviceType == kKeyColumn)
        UiExtensions::SetObjectActive(keyCell.get(), false);
    if (rowKind == kResetRow)
        SetCaption(FixedText::Get(kResetCaption));
    else if (rowKind == kViewRow && deviceType == kPadColumn)
        SetCaption(FixedText::Get(kPadViewCaption));
    else if (rowKind == kViewRow && deviceType == kKeyColumn)
        SetCaption(FixedText::Get(kKeyViewCaption));
}

// Works from the kind passed in, which is not stored in rowKind. Having no device to go by, it
// gives a view row the pad's caption.
void KeyConfigRow::SetRowKindText(std::int32_t kind) {
    if (kind == kResetRow)
        SetCaption(FixedText::Get(kResetCaption));
    else if (kind == kViewRow)
        SetCaption(FixedText::Get(kPadViewCaption));
}

// Exactly one column is asked to show: 1 means the pad, and every other value the keyboard.
void KeyConfigRow::SetColumn(std::int32_t column) {
    UiExtensions::SetObjectActive(padCell.get(), column == 1);
    UiExtensions::SetObjectActive(keyCell.get(), column != 1);
}

// Recolours the caption list alone; descriptions and value cells keep their colours.
void KeyConfigRow::SetHighlighted(bool on) {
    highlighted_ = on;
    const eng::Color colour =
        UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText);
    for (const eng::Ref<eng::Text>& text : texts)
        if (text)
            text->set_color(colour);
}

// Empties the row for reuse. The stored action, the label place and the description texts are
// kept; SetDescriptionTexts resets the last of these itself.
void KeyConfigRow::Clear() {
    for (const eng::Ref<eng::Text>& text : texts)
        KeyConfigRowResetText(text.get());
    UiExtensions::SetTextSafe(padValue.get(), "");
    UiExtensions::SetTextSafe(keyValue.get(), "");
    // Either label may be missing on a row that was not built by Create, hence the null test.
    for (InputGlyphLabel* glyph : {padGlyph.get(), keyGlyph.get()})
        if (glyph != nullptr)
            glyph->Clear();
    if (guideEntry)
        guideEntry->Hide(true);
    // Has to agree with the texts, which were just put back to the normal colour.
    highlighted_ = false;
}

// The three anchor getters fall back to the row's own object, so a cursor still has something to
// attach to when an anchor is unset.
eng::GameObject* KeyConfigRow::GetTextA() const {
    return anchorA ? anchorA.get() : gameObject();
}
eng::GameObject* KeyConfigRow::GetTextB() const {
    return anchorB ? anchorB.get() : gameObject();
}
eng::GameObject* KeyConfigRow::GetTextC() const {
    return anchorC ? anchorC.get() : gameObject();
}

std::string KeyConfigRow::CaptionText() const {
    return !texts.empty() && texts.front() ? texts.front()->text() : std::string();
}

// Device type 17 reads the pad's text and every other value the keyboard's.
std::string KeyConfigRow::ValueText(std::int32_t deviceType) const {
    const eng::Text* value = deviceType == kPadColumn ? padValue.get() : keyValue.get();
    return value != nullptr ? value->text() : std::string();
}

}  // namespace game::options
