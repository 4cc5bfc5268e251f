/*
 * Turns effect records into clickable buttons and a click into a loaded effect that can be
 * collected once. StartFill reads both tables, builds a label per record and passes it with a
 * click action to the button list, which copies its prefab on first use. A click stores one load
 * in pending_, and TakeLoadedEntry later polls it and clears it once it has finished.
 */
#include "game/battle/effects/EffectPreviewList.h"

#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/BattleEffectLoad.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/text/MarkupText.h"

namespace game {

void BattleEffect::HideObject() {
    UiExtensions::SetObjectActive(gameObject(), false);
}

void BattleEffect::ShowObject() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

std::int32_t EffectButtonSlots::HideAll() {
    for (const eng::Ref<eng::Button>& button : buttons)
        UiExtensions::SetComponentActive(button.get(), false);
    return static_cast<std::int32_t>(buttons.size());
}

void EffectButtonSlots::SetButton(std::int32_t index, std::function<void()> action,
                                  const std::string& label) {
    // The bounds check also takes in negative indices, so a caller may pass a slot that does not
    // exist.
    if (index < 0 || index >= static_cast<std::int32_t>(buttons.size()))
        return;
    eng::Button* button = buttons[index].get();
    if (button == nullptr)
        return;
    // AddListener adds to what the button already has: setting the same slot twice on one copy
    // would run both actions on a click.
    button->onClick.AddListener(std::move(action));
    // The label list may be shorter than the button list or hold empty entries; such a button
    // still works, just without new text.
    if (index < static_cast<std::int32_t>(labels.size()) && labels[index])
        labels[index]->set_text(label);
    UiExtensions::SetComponentActive(button, true);
}

void EffectButtonList::Create() {
    // A copy of the prefab takes its slots' buttons and labels, pointed at the copy's own.
    if (!eng::ComponentCopiers::IsRegistered(typeid(EffectButtonSlots)))
        eng::ComponentCopiers::RegisterParts<EffectButtonSlots>({}, &EffectButtonSlots::buttons,
                                                                &EffectButtonSlots::labels);
    eng::GameObject* copy = eng::Instantiate(buttonPrefab.get(), parent.get());
    if (copy == nullptr)
        throw eng::NullReferenceException("EffectButtonList: the button prefab is missing");
    slots = eng::Ref<EffectButtonSlots>(copy->GetComponent<EffectButtonSlots>());
    if (!slots)
        throw eng::NullReferenceException("EffectButtonList: the button prefab has no button slots");
    // Buttons stay hidden until AddButton fills them, so a partly filled copy shows no blank ones.
    slots->HideAll();
}

void EffectButtonList::AddButton(std::function<void()> action, const std::string& label) {
    if (!slots)
        Create();
    // With 3 buttons, entries one to three take slots 0 to 2. The fourth finds nextIndex at 3, so
    // the copy is replaced and the entry lands on slot 0; the first three are gone from view.
    if (nextIndex >= static_cast<std::int32_t>(slots->buttons.size())) {
        eng::Object::Destroy(slots->gameObject());
        slots = nullptr;
        Create();
        nextIndex = 0;
    }
    // A negative start index swallows entries: from -2 the first two calls only count up, and the
    // third fills slot 0.
    if (nextIndex < 0) {
        ++nextIndex;
        return;
    }
    slots->SetButton(nextIndex, std::move(action), label);
    ++nextIndex;
}

void EffectButtonList::Clear() {
    // Runs from the last child down, so the remaining indices stay valid even if a destroyed child
    // leaves the list at once.
    if (parent)
        for (int i = parent->childCount() - 1; i >= 0; --i)
            eng::Object::Destroy(parent->GetChild(i)->gameObject());
    // Both resets belong together: with slots empty, the next AddButton makes a new copy and
    // starts at its first button.
    nextIndex = 0;
    slots = nullptr;
}

// Constructor and destructor are defined here because the header only forward declares
// BattleEffectLoad, and the unique_ptr needs the full type to delete it.
EffectListLoader::EffectListLoader() = default;
EffectListLoader::~EffectListLoader() = default;

// With id 12, name "Fire" and a matching second text "Slash" the label reads "#12 Fire (Slash)".
// Without a match the parentheses stay, empty: "#12 Fire ()".
std::string EffectListLoader::LabelOf(const MasterRecord& record,
                                      const std::vector<const MasterRecord*>& tableB) {
    const std::int32_t id = record.GetInt(0);
    // A table without texts labels by the id alone.
    const std::string name =
        record.StringColumnCount() > 0 ? MarkupText::StripTags(record.GetString(0)) : std::string();
    std::string second;
    for (const MasterRecord* other : tableB)
        if (other != nullptr && other->GetInt(0) == record.GetInt(5)) {
            second = other->StringColumnCount() > 1 ? other->GetString(1) : std::string();
            break;
        }
    return fmt::format("{}{}{}{}{}{}{}", kLabelStart, id, kLabelName, name, kLabelSecondStart, second,
                       kLabelSecondEnd);
}

eng::Routine EffectListLoader::StartFill() {
    const std::vector<const MasterRecord*> a = tableA ? tableA() : std::vector<const MasterRecord*>{};
    const std::vector<const MasterRecord*> b = tableB ? tableB() : std::vector<const MasterRecord*>{};
    for (const MasterRecord* record : a) {
        if (record == nullptr)
            continue;
        const std::int32_t id = record->GetInt(0);
        // The action keeps the id by value, not the record pointer, so a later click does not
        // depend on the record list. It does hold this, so the loader must outlive its buttons.
        list.AddButton([this, id] { Choose(id); }, LabelOf(*record, b));
        ++added_;
    }
    co_yield std::any(std::int32_t{0});
}

void EffectListLoader::Choose(std::int32_t effectId) {
    pending_ = std::make_unique<BattleEffectLoad>();
    pending_->Load(effectId);
}

void EffectListLoader::PollLoad() {
    if (pending_ != nullptr)
        pending_->Poll();
}

// Gives an empty entry while no load is pending or the pending one is unfinished, which lets a
// caller ask every frame.
EffectListLoader::LoadedEntry EffectListLoader::TakeLoadedEntry(bool alternate) {
    LoadedEntry entry;
    if (pending_ == nullptr || !pending_->Poll())
        return entry;
    const auto* data = pending_->GetData();
    if (data != nullptr && data->record != nullptr) {
        const MasterRecord& record = *data->record;
        entry.asset = data->effect;
        // With int 3 = 4 and int 5 = 7, value A is 7 when alternate is set and 4 otherwise; an int
        // 5 of 0 falls back to 4 in both cases.
        entry.valueA = alternate && record.GetInt(5) != 0 ? record.GetInt(5) : record.GetInt(3);
        entry.valueB = record.GetInt(4);
        entry.id = record.GetInt(0);
    }
    // Cleared even when the load ended without data, so a failed load is not asked about again.
    // The entry must be filled before this, as data is read through the request.
    pending_.reset();
    return entry;
}

}  // namespace game
