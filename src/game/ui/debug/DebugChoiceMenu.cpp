/*
 * Runs a debug dialog that offers two labelled lists or no choice, and leaves the result where its
 * opener can poll it. Setup fills the lists, then wires the tab buttons, which stay disabled until
 * the opener or a pressed data row enables them. A tab press rebuilds the choice buttons from one
 * map; pressing one of them writes its key to the selection object, swaps the list panel for the
 * result panel and raises the chosen flag. Dismissing a posted notice raises the cancelled flag
 * instead. Rows for captions, data and units are copied from templates, and the notice queue and
 * the panels are found by searching the scene's root objects.
 */
#include "game/ui/debug/DebugChoiceMenu.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/NoticeQueue.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/debug/DebugPrefabCopies.h"

namespace game {

namespace {
// The first T among the objects of the component's scene, inactive ones included.
template <class T>
T* FindUnderSceneRoot(const eng::Component& from) {
    for (eng::GameObject* root : from.gameObject()->scene().GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

// Turns an unset object reference into an exception naming the missing part, so callers can use
// the result without a null test.
eng::GameObject* Required(const eng::Ref<eng::GameObject>& object, const char* what) {
    if (!object)
        throw eng::NullReferenceException(fmt::format("DebugChoiceMenu has no {}", what));
    return object.get();
}

// The fixed labels of the two lists; in the first, 7 and 17 read the same.
constexpr std::array<const char*, 20> kLabelsA = {
    "Slash",  "Guard",  "Fire",  "Ice",    "Thunder", "Heal", "Poison", "Sleep",  "Haste", "Slow",
    "Shield", "Charge", "Drain", "Escape", "Steal",   "Scan", "Poison", "Revive", "Focus", "Rest"};
// The position gives the key: "Wolf" is choice 1 and "Lich" choice 20.
constexpr std::array<const char*, 20> kLabelsB = {
    "Wolf", "Bat",    "Slime",  "Golem", "Wisp",  "Drake", "Knight", "Mage",  "Archer", "Thief",
    "Crab", "Spider", "Hornet", "Ghoul", "Shade", "Wyrm",  "Titan",  "Hydra", "Roc",    "Lich"};

// Keys run from 1 to 20, which leaves 0 free to mean no pick. Because emplace keeps an entry that
// is already there, filling a list twice changes nothing, and a merged entry under one of these
// keys survives a later fill.
void FillFrom(std::map<std::int32_t, std::string>& into, const std::array<const char*, 20>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        into.emplace(static_cast<std::int32_t>(i) + 1, labels[i]);
}
}  // namespace

// ---- panels

void DebugMenuPanels::HideAll() {
    UiExtensions::SetObjectActive(tabPanel.get(), false);
    UiExtensions::SetObjectActive(listPanel.get(), false);
    UiExtensions::SetObjectActive(resultPanel.get(), false);
}
// Locks the tabs along with showing the result, so no other list can be opened from them while it
// is up.
void DebugMenuPanels::ShowResult() {
    UiExtensions::SetObjectActive(resultPanel.get(), true);
    SetTabsInteractable(false);
}
void DebugMenuPanels::ShowResultAfterList() {
    UiExtensions::SetObjectActive(listPanel.get(), false);
    ShowResult();
}
void DebugMenuPanels::LockTabs() {
    SetTabsInteractable(false);
}
void DebugMenuPanels::UnlockTabs() {
    SetTabsInteractable(true);
}
// Hides the panel only: tabs locked by ShowResult stay locked until UnlockTabs.
void DebugMenuPanels::HideResult() {
    UiExtensions::SetObjectActive(resultPanel.get(), false);
}
void DebugMenuPanels::HideTabs() {
    UiExtensions::SetObjectActive(tabPanel.get(), false);
}
// Unlike ShowResultAfterList, this leaves the tab buttons' state alone.
void DebugMenuPanels::SwapListForResult() {
    UiExtensions::SetObjectActive(listPanel.get(), false);
    UiExtensions::SetObjectActive(resultPanel.get(), true);
}
void DebugMenuPanels::ShowResultOnly() {
    UiExtensions::SetObjectActive(resultPanel.get(), true);
}
void DebugMenuPanels::SetTabsInteractable(bool interactable) {
    for (const auto& button : tabButtons)
        if (button)
            button->set_interactable(interactable);
}

// ---- rows

void DebugChoiceEntry::SetLabel(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), kPrefix + text);
}

void DebugDataRow::SetText(const std::string& value) {
    UiExtensions::SetTextSafe(text.get(), value);
}

// Current 35 of maximum 120 gives "35/120"; the numbers are neither clamped nor compared.
std::string DebugUnitRow::FormatPair(std::int32_t current, std::int32_t maximum) {
    return fmt::format("{}{}{}", current, kPairSeparator, maximum);
}
void DebugUnitRow::SetFirstPair(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(firstPair.get(), FormatPair(current, maximum));
}
void DebugUnitRow::SetSecondPair(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(secondPair.get(), FormatPair(current, maximum));
}
void DebugUnitRow::SetTitle(const std::string& value) {
    UiExtensions::SetTextSafe(title.get(), value);
}
// Drops the row's text references but leaves the unit pointer set.
void DebugUnitRow::Release() {
    title = nullptr;
    firstPair = nullptr;
    secondPair = nullptr;
}

// ---- the dialog

void DebugChoiceMenu::Setup(eng::Object* setupData) {
    FillChoices();
    data = setupData;
    Wire();
}

void DebugChoiceMenu::FillChoices() {
    FillChoicesA();
    FillChoicesB();
}
void DebugChoiceMenu::FillChoicesA() {
    FillFrom(choicesA, kLabelsA);
}
void DebugChoiceMenu::FillChoicesB() {
    FillFrom(choicesB, kLabelsB);
}

// Meant to run once per dialog, since each run adds another listener to every tab button. The
// panels and all three buttons must be assigned beforehand, or it throws.
void DebugChoiceMenu::Wire() {
    if (!panels)
        throw eng::NullReferenceException("DebugChoiceMenu has no panels");
    // Everything is hidden first so that the dialog starts with the tab panel alone, whatever
    // state the panels were left in.
    panels->HideAll();
    UiExtensions::SetObjectActive(Required(panels->tabPanel, "tab panel"), true);
    SetTabsInteractable(false);
    // The order must match tabButtons, as handler and button are paired by index: 0 opens the
    // first list, 1 the second, 2 picks none. The handlers capture this dialog, so it has to
    // outlive any press of the buttons.
    const std::array<std::function<void()>, 3> handlers = {
        [this] { ShowChoicesA(); }, [this] { ShowChoicesB(); }, [this] { PickNone(); }};
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (!tabButtons[i])
            throw eng::NullReferenceException(fmt::format("DebugChoiceMenu has no tab button {}", i + 1));
        tabButtons[i]->onClick.AddListener(handlers[i]);
    }
    // The notice's callback is the fourth handler: dismissing a posted notice cancels (PostNotice).
    GetNotice();
}

void DebugChoiceMenu::SetTabsInteractable(bool interactable) {
    for (const auto& button : tabButtons)
        if (button)
            button->set_interactable(interactable);
}

void DebugChoiceMenu::EnableTabs() {
    SetTabsInteractable(true);
}
void DebugChoiceMenu::LockTabs() {
    SetTabsInteractable(false);
}

void DebugChoiceMenu::ShowChoicesA() {
    ShowChoices(choicesA);
}
void DebugChoiceMenu::ShowChoicesB() {
    ShowChoices(choicesB);
}

// Rebuilds the buttons from scratch in ascending key order, as the map is sorted. It relies on
// Wire having checked that the panels are set.
void DebugChoiceMenu::ShowChoices(const std::map<std::int32_t, std::string>& choices) {
    eng::Transform* parent = Required(entryParent, "entry parent")->transform();
    // The old buttons go at the end of the frame.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        eng::Object::Destroy(parent->GetChild(i)->gameObject());
    UiExtensions::SetObjectActive(panels->listPanel.get(), true);
    for (const auto& [key, text] : choices) {
        eng::GameObject* object = eng::GameObject::CreateUI(fmt::format("Choice {}", key));
        object->transform()->SetParent(parent, false);
        auto* entry = object->AddComponent<DebugChoiceEntry>();
        entry->label = object->AddComponent<eng::Text>();
        entry->SetLabel(text);
        // The listener needs its own copy of the key: the loop's binding is gone by the time the
        // button is pressed, and a structured binding can't be captured by a lambda before C++20.
        const std::int32_t value = key;
        object->AddComponent<eng::Button>()->onClick.AddListener([this, value] { Pick(value); });
    }
}

DebugSelection* DebugChoiceMenu::GetSelection() const {
    return selectionHolder ? selectionHolder->GetComponent<DebugSelection>() : nullptr;
}

DebugSelection& DebugChoiceMenu::RequireSelection() const {
    DebugSelection* selection = Required(selectionHolder, "selection holder")->GetComponent<DebugSelection>();
    if (selection == nullptr)
        throw eng::NullReferenceException("DebugChoiceMenu's selection holder has no selection");
    return *selection;
}

// The value is stored before the flag is raised, so an opener that sees chosen set can read the
// pick at once. A missing selection holder throws here before any panel has changed.
void DebugChoiceMenu::Pick(std::int32_t value) {
    RequireSelection().value = value;
    UiExtensions::SetObjectActive(panels->listPanel.get(), false);
    UiExtensions::SetObjectActive(panels->resultPanel.get(), true);
    SetTabsInteractable(false);
    chosen = true;
}

// Stores 0, which no entry of the fixed lists uses as a key, and still counts as chosen; the
// opener tells the two cases apart by the value.
DebugSelection* DebugChoiceMenu::PickNone() {
    chosen = true;
    UiExtensions::SetObjectActive(panels->resultPanel.get(), true);
    SetTabsInteractable(false);
    DebugSelection& selection = RequireSelection();
    selection.value = 0;
    return &selection;
}

// The selection is only checked for presence; its value stays as it was, so the opener has to look
// at the cancelled flag rather than at the value.
void DebugChoiceMenu::Cancel() {
    RequireSelection();
    UiExtensions::SetObjectActive(panels->resultPanel.get(), false);
    cancelled = true;
}

eng::Component* DebugChoiceMenu::GetListComponent() const {
    return listHolder ? listHolder->GetComponent<eng::MonoBehaviour>() : nullptr;
}
eng::Component* DebugChoiceMenu::GetDataRowComponent() const {
    return dataRowParent ? dataRowParent->GetComponent<eng::MonoBehaviour>() : nullptr;
}
eng::Component* DebugChoiceMenu::GetUnitRowComponent() const {
    return unitRowParent ? unitRowParent->GetComponent<eng::MonoBehaviour>() : nullptr;
}

// Empties the maps only; buttons already on the list panel remain until a list is shown again.
void DebugChoiceMenu::ClearChoices() {
    choicesA.clear();
    choicesB.clear();
}

// Entries go in by ascending key, and those before a duplicate stay merged when it throws. With
// the fixed list filled, merging keys 0 and 5 adds 0, then throws at 5. To replace the fixed
// entries, call ClearChoices first.
void DebugChoiceMenu::Merge(std::map<std::int32_t, std::string>& into,
                            const std::map<std::int32_t, std::string>& from) {
    for (const auto& [key, text] : from)
        if (!into.emplace(key, text).second)
            throw eng::ArgumentException(fmt::format("DebugChoiceMenu already lists choice {}", key));
}
void DebugChoiceMenu::MergeChoicesA(const std::map<std::int32_t, std::string>& entries) {
    Merge(choicesA, entries);
}
void DebugChoiceMenu::MergeChoicesB(const std::map<std::int32_t, std::string>& entries) {
    Merge(choicesB, entries);
}

eng::GameObject* DebugChoiceMenu::FindTemplate(const std::string& name) const {
    return AssetLoader::HasInstance() ? AssetLoader::Instance()->GetByName<eng::GameObject>(assetGroup, name)
                                      : nullptr;
}

// A caption template without a DebugDataRow is accepted and simply keeps its own text, whereas
// AddDataRow throws in that case.
void DebugChoiceMenu::AddCaptionRow() {
    RegisterDebugPrefabCopiers();
    eng::GameObject* prefab = FindTemplate(kCaptionTemplate);
    if (prefab == nullptr)
        throw eng::NullReferenceException(fmt::format("DebugChoiceMenu: {} is not loaded", kCaptionTemplate));
    eng::GameObject* row = eng::Instantiate(prefab, Required(captionParent, "caption parent")->transform());
    if (auto* caption = row->GetComponent<DebugDataRow>())
        caption->SetText(kCaption);
}

void DebugChoiceMenu::AddDataRow(eng::Object* rowItem) {
    RegisterDebugPrefabCopiers();
    eng::GameObject* row = eng::Instantiate(Required(dataRowPrefab, "data row template"),
                                            Required(dataRowParent, "data row parent")->transform());
    auto* dataRow = row->GetComponent<DebugDataRow>();
    if (dataRow == nullptr)
        throw eng::NullReferenceException("DebugChoiceMenu's data row template has no data row");
    dataRow->item = rowItem;
    dataRow->SetText(kCaption);
    // Pressing a data row lets the tabs be used.
    if (auto* button = row->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { EnableTabs(); });
}

// The row keeps a plain pointer to the listed unit, so the caller must keep that unit alive for as
// long as the row may use it. The HP and MP texts are a snapshot taken here and don't follow later
// changes.
void DebugChoiceMenu::AddUnitRow(const CharacterParameter& listed) {
    RegisterDebugPrefabCopiers();
    eng::GameObject* prefab = FindTemplate(kUnitRowTemplate);
    if (prefab == nullptr)
        throw eng::NullReferenceException(fmt::format("DebugChoiceMenu: {} is not loaded", kUnitRowTemplate));
    eng::GameObject* object =
        eng::Instantiate(prefab, Required(unitRowParent, "unit row parent")->transform());
    auto* row = object->GetComponent<DebugUnitRow>();
    if (row == nullptr)
        throw eng::NullReferenceException("DebugChoiceMenu's unit row template has no unit row");
    row->unit = &listed;
    row->SetTitle(kUnitTitle);
    row->SetFirstPair(listed.GetCurrentHp(), listed.GetMaxHp());
    row->SetSecondPair(listed.GetCurrentMp(), listed.GetMaxMp());
}

// Does nothing when the scene has no notice queue. The label is written only while no notice is
// current, so the text of one on show isn't overwritten; the request is made in both cases, with
// Cancel as its callback.
void DebugChoiceMenu::PostNotice(const std::string& key, const std::string& text) {
    NoticeQueue* queue = GetNotice();
    if (queue == nullptr)
        return;
    if (queue->view)
        if (auto* label = queue->view->GetComponentInChildren<eng::Text>(true))
            if (!queue->hasCurrent)
                label->set_text(text);
    queue->Request(key, [this] { Cancel(); });
}

// A failed search isn't remembered, so a queue added to the scene later is found by the next call.
NoticeQueue* DebugChoiceMenu::GetNotice() {
    if (!notice)
        notice = FindUnderSceneRoot<NoticeQueue>(*this);
    return notice.get();
}

// Searches the scene this component lives in, so panels placed in another scene aren't found.
DebugMenuPanels* DebugMenuRoot::GetPanel() {
    if (!panel_)
        panel_ = FindUnderSceneRoot<DebugMenuPanels>(*this);
    return panel_.get();
}

}  // namespace game
