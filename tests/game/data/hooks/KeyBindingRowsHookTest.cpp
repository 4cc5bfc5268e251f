/*
 * Pins the rows of the key binding lists and the way a provider replaces them. Without a provider,
 * each operation returns its built-in list, compared by slots, texts and enabled state. With a
 * provider, several operations draw on one shared group of rows, so overriding one method changes
 * them together.
 */
#include "game/data/hooks/KeyBindingRowsHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using game::KeyBindingRow;
using game::KeyBindingRows;
using game::KeyBindingRowsHook;

// Reduces a list to its action slots, keeping row order, so that order can be checked apart from
// texts and enabled state.
std::vector<std::int32_t> Slots(const KeyBindingRows& rows) {
    std::vector<std::int32_t> slots;
    for (const KeyBindingRow& row : rows)
        slots.push_back(row.actionSlot);
    return slots;
}

std::vector<bool> Enabled(const KeyBindingRows& rows) {
    std::vector<bool> enabled;
    for (const KeyBindingRow& row : rows)
        enabled.push_back(row.enabled);
    return enabled;
}

TEST(KeyBindingRowsHook, TheDefaultListsHoldTheirRowsInOrder) {
    const KeyBindingRowsHook hook;
    EXPECT_EQ(hook.Kind17ShortList(),
              (KeyBindingRows{{1, {215}}, {2, {9, 353}}, {3, {342}}, {4, {357, 356}}}));
    // The order is deliberate data, not a count: 12 is absent, and 11 comes last, after 14.
    EXPECT_EQ(Slots(hook.Kind18FullList()),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 11}));
    EXPECT_EQ(hook.Kind18FullList().back().texts, (std::vector<std::int32_t>{358, 359}));
    EXPECT_EQ(hook.Kind18Layout0List(), hook.Kind18FullList());
    EXPECT_EQ(hook.Kind18FullExtraList(), (KeyBindingRows{{1, {215}}, {2, {9}}}));
    EXPECT_EQ(hook.Kind18LayoutExtraList(), (KeyBindingRows{{1, {215}}, {2, {9}}, {15, {360}}}));

    const KeyBindingRows k0 = hook.Kind17Layout0List();
    EXPECT_EQ(k0.front(), (KeyBindingRow{5, {230}}));
    EXPECT_EQ(k0.size(), 10u);

    // Only the kind-17 layouts 1 and 2 disable their four direction rows.
    const std::vector<bool> k1 = Enabled(hook.Kind17Layout1List());
    // The disabled rows are the fifth to eighth. They stay in the list, so its length and the
    // positions of the later rows do not change.
    EXPECT_EQ(k1, (std::vector<bool>{true, true, true, true, false, false, false, false, true, true}));
    const std::vector<bool> k2 = Enabled(hook.Kind17Layout2List());
    EXPECT_EQ(k2, (std::vector<bool>{true, true, true, true, false, false, false, false, true, true, true}));
    for (const KeyBindingRows& rows : {hook.Kind18Layout1List(), hook.Kind18Layout2List(),
                                       hook.Kind18FullList(), hook.Kind17ShortList(), k0})
        for (const KeyBindingRow& row : rows)
            EXPECT_TRUE(row.enabled);
    // Only the slots are compared, because the enabled states differ: the kind-17 list disables
    // four rows and the kind-18 list none.
    EXPECT_EQ(Slots(hook.Kind18Layout2List()), Slots(hook.Kind17Layout2List()));
    EXPECT_EQ(hook.Kind17Layout2List()[1].texts, std::vector<std::int32_t>{614});

    // Every call builds a new list.
    KeyBindingRows changed = hook.Kind17ShortList();
    // Emptying the copy must not affect the next call, which still has to give four rows.
    changed.clear();
    EXPECT_EQ(hook.Kind17ShortList().size(), 4u);
}

TEST(KeyBindingRowsHook, AProvidersGroupAnswersEveryOperationOfTheGroup) {
    // Overrides FullRows alone. The three kind-18 operations asked below all read that group, so
    // they give the same single row, even the extra lists that have rows of their own without a
    // provider.
    class FullOnly final : public game::KeyBindingRowsProvider {
    public:
        std::int32_t VariantId() const override { return 0; }
        KeyBindingRows FullRows() const override { return {{11, {1}}}; }
    };
    KeyBindingRowsHook hook;
    hook.SetProvider(std::make_shared<FullOnly>());
    const KeyBindingRows answer{{11, {1}}};
    EXPECT_EQ(hook.Kind18FullList(), answer);
    EXPECT_EQ(hook.Kind18FullExtraList(), answer);
    EXPECT_EQ(hook.Kind18LayoutExtraList(), answer);
    // Installing a provider switches off the built-in lists altogether: the four default rows of
    // this list do not return for a group left alone.
    EXPECT_TRUE(hook.Kind17ShortList().empty()) << "a group the provider leaves is empty";
    EXPECT_TRUE(hook.Kind17Layout1List().empty());
}

}  // namespace
