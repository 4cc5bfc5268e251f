/*
 * Builds the party split screen in code and offers it as the character picker's prefab. Register
 * sets up the copiers, finds the picker's address through the name table and the registry, and
 * puts Build in the prefab catalogue if nothing else provides that address. Build fills a
 * PartySplitView with labels, anchors and character entries for two party layouts, then adds the
 * PartySplitScreen that works on the view. The view's fields are its links to the created
 * children, so a new part needs both an object and a field assignment.
 */
#include "game/app/SamplePartySplitPrefab.h"

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/PartySplitEntry.h"
#include "game/menu/owned/PartySplitEntryView.h"
#include "game/menu/owned/PartySplitScreen.h"
#include "game/menu/owned/PartySplitView.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

namespace {
// Taken from the screen's own limit, so the number of roster entries built follows it when it
// changes.
constexpr int kRosterEntries = PartySplitScreen::kRosterLimit;

// One character entry: its figure, the two places a cursor follows and its number.
PartySplitEntry* BuildEntry(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Entry");
    auto* entryView = object->AddComponent<PartySplitEntryView>();
    entryView->memberGraphic = UiChild(object, "Figure")->AddComponent<ConditionDisplay>();
    entryView->anchorA = UiChild(object, "Anchor");
    entryView->anchorB = UiChild(object, "DimAnchor");
    entryView->numberLabel = UiChild(object, "Number")->AddComponent<eng::Text>();
    auto* entry = object->AddComponent<PartySplitEntry>();
    // The entry and its view sit on the same object; this link is how the entry reaches the
    // figure, anchors and number set above.
    entry->entryView = entryView;
    return entry;
}

// Appends to the given list without clearing it, so the list should start empty. Entries are
// stored in the order they are created under the parent.
void BuildEntries(eng::GameObject* parent, int count, PartySplitView::Entries& into) {
    for (int i = 0; i < count; ++i)
        into.emplace_back(BuildEntry(parent));
}
}  // namespace

void SamplePartySplitPrefab::Register() {
    owned::RegisterOwnedPrefabCopiers();
    if (!ObjectRegistry::Instance().HasStore())
        return;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(CharacterPicker::kPrefabGroup,
                                                                               CharacterPicker::kPrefabKey);
    // An empty name means the table has no entry for the picker, so there is nothing to look up in
    // the registry.
    if (name.empty())
        return;
    std::string address;
    try {
        address = ObjectRegistry::Instance().GetAddress(CharacterPicker::kPrefabGroup, name);
    } catch (const FileNotFoundException&) {
        return;  // the picker's load reports it
    }
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // The builder is only a fallback: it stays out if the address is empty, already catalogued, or
    // present in the store with or without the ".json" ending.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address) && !store.Exists(address) &&
        !store.Exists(address + ".json"))
        eng::PrefabCatalog::Register(address, Build);
}

void SamplePartySplitPrefab::Build(eng::GameObject* root) {
    auto* view = root->AddComponent<PartySplitView>();
    // Creates a named child with a text component and returns that component, so each label below
    // takes one line.
    const auto text = [](eng::GameObject* parent, const char* name) {
        return UiChild(parent, name)->AddComponent<eng::Text>();
    };
    view->titleLabel = text(root, "Title");
    view->captionLabel = text(root, "Caption");

    eng::GameObject* detail = UiChild(root, "Detail");
    view->detailPart1 = UiChild(detail, "Frame");
    view->detailPart2 = UiChild(detail, "Values");
    view->detailPart3 = UiChild(detail, "Figure");
    // The condition display hangs under the detail's third part, not under the detail itself, so
    // that part must exist before this line.
    view->conditionDisplay = UiChild(view->detailPart3.get(), "Conditions")->AddComponent<ConditionDisplay>();
    // The detail labels below share the second part as their parent, which keeps them grouped
    // apart from the frame and the figure.
    eng::GameObject* values = view->detailPart2.get();
    view->recordLabel1 = text(values, "Name");
    view->recordLabel2 = text(values, "Record");
    view->captionLabelA = text(values, "HpCaption");
    view->recordLabel3 = text(values, "Hp");
    view->captionLabelB = text(values, "HpSeparator");
    view->recordLabel4 = text(values, "MaxHp");
    view->optionalCaption1 = text(values, "MpCaption");
    view->optionalValue1 = text(values, "Mp");
    view->optionalCaption2 = text(values, "MpSeparator");
    view->optionalValue2 = text(values, "MaxMp");
    view->captionLabelC = text(values, "LevelCaption");
    view->recordLabel5 = text(values, "Level");
    view->recordNameLabel = text(values, "Option");

    view->guideHome = UiChild(root, "GuideHome");
    view->keyGuide = UiChild(view->guideHome.get(), "Guide")->AddComponent<KeyGuideBar>();
    view->rosterCursorParent = UiChild(root, "RosterCursors");
    view->slotCursorParent = UiChild(root, "SlotCursors");
    view->returnPart = UiChild(root, "Return");

    BuildEntries(UiChild(root, "Roster"), kRosterEntries, view->rosterEntries);
    view->normalLayoutObject = UiChild(root, "Parties");
    // The loop goes over pointers so that the entries land in the view's own lists; a list of
    // values would fill copies. Three blocks of four make 12 entries.
    for (PartySplitView::Entries* block : {&view->partyBlock1, &view->partyBlock2, &view->partyBlock3})
        BuildEntries(UiChild(view->normalLayoutObject.get(), "Party"), 4, *block);
    // The covers belong to the normal layout's object, beside its party blocks; the alternate
    // layout gets none.
    view->partyCover1 = UiChild(view->normalLayoutObject.get(), "Cover1");
    view->partyCover2 = UiChild(view->normalLayoutObject.get(), "Cover2");
    view->partyCover3 = UiChild(view->normalLayoutObject.get(), "Cover3");
    view->altLayoutObject = UiChild(root, "AltParties");
    BuildEntries(UiChild(view->altLayoutObject.get(), "First"), 4, view->altBlock);
    // Four entries in the first block and eight in the shared one make 12, the same total as the
    // normal layout's three parties.
    BuildEntries(UiChild(view->altLayoutObject.get(), "Shared"), 8, view->sharedBlock);

    // The screen comes last, so the view it receives already has its labels, anchors and entry
    // lists filled.
    auto* screen = root->AddComponent<PartySplitScreen>();
    screen->view = view;
}

}  // namespace game
