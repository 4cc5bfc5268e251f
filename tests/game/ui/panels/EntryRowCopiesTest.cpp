/*
 * Checks that copying a row prefab yields a row whose part references lead into the copy and not
 * back to the prefab. Two row kinds are registered as build recipes, loaded through the asset
 * store and copied under one parent by the same function. A shared helper checks the parts common
 * to both kinds, after which the test checks the parts particular to each.
 */
#include "game/ui/panels/EntryRowCopies.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Within;
// Takes the base type so that both row kinds can pass through it. A reference still pointing into
// the prefab would fail here, and with such a reference a change to one row would show up in
// another.
void ExpectSharedPartsWithin(const game::EntryRowBase& row, const eng::GameObject* copy) {
    EXPECT_TRUE(Within(row.nameText.get(), copy));
    EXPECT_TRUE(Within(row.animator.get(), copy));
    EXPECT_TRUE(Within(row.button.get(), copy));
    EXPECT_TRUE(Within(row.anchor.get(), copy));
    EXPECT_TRUE(Within(row.alternateAnchor.get(), copy));
    EXPECT_TRUE(Within(row.secondAnchor.get(), copy));
}

class EntryRowCopiesTest : public EngineTest {};

// Both row recipes are copied from the loaded prefab, each part the copy's own; a change to the prefab
// (a name's text) reaches the copy, and the row's icons keep their inactive flag.
TEST_F(EntryRowCopiesTest, BothRowKindsAreCopiedFromTheLoadedPrefabWithTheirOwnParts) {
    // Registration has to come before loading, because the catalogue is what ties each path to its
    // build function.
    eng::PrefabCatalog::Register("ui/test/entry_row", game::EntryRow::Build);
    eng::PrefabCatalog::Register("ui/test/slot_entry_row", game::SlotEntryRow::Build);
    eng::GameObject* entryPrefab = engine().assets().LoadPrefab("ui/test/entry_row");
    eng::GameObject* slotPrefab = engine().assets().LoadPrefab("ui/test/slot_entry_row");
    // A failed load ends the test here, before the prefab pointers are dereferenced.
    ASSERT_NE(entryPrefab, nullptr);
    ASSERT_NE(slotPrefab, nullptr);
    // Changed before the copy is made. A row built afresh from the recipe would lack this text, so
    // finding it in the copy proves that the loaded object was the source.
    entryPrefab->GetComponent<game::EntryRow>()->nameText->set_text("Changed");
    eng::GameObject* parent = eng::GameObject::CreateUI("List");

    eng::GameObject* entryCopy = game::CopyEntryRowPrefab(entryPrefab, parent->transform());
    auto* entry = entryCopy->GetComponent<game::EntryRow>();
    ASSERT_NE(entry, nullptr);
    ExpectSharedPartsWithin(*entry, entryCopy);
    EXPECT_EQ(entry->nameText->text(), "Changed");
    // Without this check an empty icon list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(entry->icons.empty());
    for (const auto& icon : entry->icons) {
        EXPECT_TRUE(Within(icon.get(), entryCopy));
        EXPECT_FALSE(icon->gameObject()->activeSelf());
    }

    // The same function takes the other prefab, so it isn't told which row kind to expect.
    eng::GameObject* slotCopy = game::CopyEntryRowPrefab(slotPrefab, parent->transform());
    auto* slot = slotCopy->GetComponent<game::SlotEntryRow>();
    ASSERT_NE(slot, nullptr);
    ExpectSharedPartsWithin(*slot, slotCopy);
    EXPECT_TRUE(Within(slot->valueCaption.get(), slotCopy));
    EXPECT_TRUE(Within(slot->valueText.get(), slotCopy));
    EXPECT_TRUE(Within(slot->countText.get(), slotCopy));
    EXPECT_TRUE(Within(slot->countMark.get(), slotCopy));
}

}  // namespace
