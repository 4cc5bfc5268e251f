#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugActionButton.h"
#include "game/ui/debug/DebugListPage.h"

namespace game {

// The debug menu's page that fills or empties the party's possessions in bulk: for each of the catalogue
// kinds 1, 2, 3, 6 and 9 one command adds every catalogue entry of that kind and one removes them all again,
// each after a yes/no question. The ten command buttons form one column that the cursor walks in the simple
// list form (no edit mode); decide runs the button under it. Main thread only.
class InventoryDebugPage : public DebugListPage {
public:
    static constexpr const char* kTitle = "Inventory";
    static constexpr std::size_t kCommandCount = 10;
    // The kinds the commands act on: command 2k adds kind kKinds[k], command 2k + 1 removes it.
    static constexpr std::array<std::int32_t, 5> kKinds = {1, 2, 3, 6, 9};
    // Copies an add gives (the item count cap applies) and a remove takes.
    static constexpr std::int32_t kCopies = 99;
    // Owned entries of this sub-kind (the slots' empty items) are never removed.
    static constexpr std::int32_t kKeptSubKind = 2;
    // The labels the page gives the first six buttons; the last four keep their own.
    static constexpr std::array<const char*, 6> kLabels = {"Add all items",  "Remove all items",
                                                           "Add all arms",   "Remove all arms",
                                                           "Add all armour", "Remove all armour"};
    // Each command's question.
    static constexpr std::array<const char*, kCommandCount> kQuestions = {"Add every item?",
                                                                          "Remove every item?",
                                                                          "Add every weapon?",
                                                                          "Remove every weapon?",
                                                                          "Add every armour piece?",
                                                                          "Remove every armour piece?",
                                                                          "Add every collection entry?",
                                                                          "Remove every collection entry?",
                                                                          "Add every registered id?",
                                                                          "Remove every registered id?"};

    InventoryDebugPage() { skipsInactive = false; }

    std::string GetTitle() override { return kTitle; }
    // Labels and binds the buttons, makes them the controls and places the cursor on the first.
    void Initialize() override;
    void SetShown(bool) override {}

    // Opens the question of the command; yes runs it and closes the popup, no only closes it.
    void Confirm(std::size_t command);
    static void RunCommand(std::size_t command);

    // Every catalogue entry of the kind, in table order: kind 6 and kind 9 join their id lists, other kinds
    // come as items of kCopies copies each.
    static void AddAllOfKind(std::int32_t kind);
    // The owned entries of the kind (the slots' empty items kept) go, up to kCopies copies each; for kinds 2
    // and 3 the active characters first take such pieces off. Kinds 6 and 9 leave their id lists, only the
    // ids the party holds.
    static void RemoveAllOfKind(std::int32_t kind);
    // Every active character's pieces of the kind give way to the slot's empty item.
    static void UnequipAllOfKind(std::int32_t kind);

    std::string TypeName() const override { return "InventoryDebugPage"; }

    // Scene settings: the command buttons, in command order.
    std::array<eng::Ref<DebugActionButton>, kCommandCount> buttons;
};

}  // namespace game
