/*
 * Checks what a status view shows with and without a provider. The hook asks its provider at each
 * call and falls back to shared default tables, or to the text it was given, when there is no
 * provider or the provider has no answer. RecordingRow plays the row on screen and keeps what the
 * hook told it.
 */
#include "game/data/hooks/StatusViewHook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::StatusViewHook;
using game::VisibilityTable;

class RecordingRow final : public game::StatusRowView {
public:
    void SetSingleLayout() override { ++resets; }
    void SetValue(const std::string& text, bool revealed, bool noEntry) override {
        value = text + (revealed ? " revealed" : "") + (noEntry ? " no entry" : "");
    }
    int resets = 0;
    std::string value;
};

// Brings a table for group A only. The null tables and the empty optional stand for no answer and
// lead the hook back to its defaults.
class Variant final : public game::StatusViewProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    const VisibilityTable* GetVisibilityA() const override { return &own; }
    const VisibilityTable* GetVisibilityB() const override { return nullptr; }
    const VisibilityTable* GetVisibilityC() const override { return nullptr; }
    const VisibilityTable* GetVisibilityD() const override { return nullptr; }
    const VisibilityTable* GetVisibilityE() const override { return nullptr; }
    std::optional<std::string> AdjustValueB(std::int32_t, const game::MasterRecord*,
                                            const std::string&) const override {
        return std::nullopt;
    }
    VisibilityTable own{{0, false}};
};

TEST(StatusViewHook, WithoutAProviderTheSharedTablesShowOnlyPartZeroOfGroupA) {
    const StatusViewHook hook;
    EXPECT_EQ(hook.GetVisibilityA(), (VisibilityTable{{0, true}, {1, false}, {2, false}}));
    EXPECT_EQ(&hook.GetVisibilityA(), &StatusViewHook().GetVisibilityA()) << "one shared table";
    std::vector<std::int32_t> order;
    for (const auto& [part, shown] : hook.GetVisibilityB()) {
        order.push_back(part);
        EXPECT_FALSE(shown);
    }
    // The order itself is tested: 8 stands before 6 and 12 before 11, so sorting the parts by
    // number would break it.
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 8, 6, 7, 9, 10, 12, 11, 13}));
    EXPECT_EQ(hook.GetVisibilityE().size(), 6u);
    EXPECT_FALSE(hook.IsListed(10));
    EXPECT_EQ(hook.AdjustValueA(1, "header"), "header");
    EXPECT_EQ(hook.GetItemLimit(2), 0);
    RecordingRow row;
    hook.AdjustPartsA({&row});
    hook.ShowRowValue(0, &row, nullptr, nullptr, "12");
    EXPECT_EQ(row.resets, 0);
    EXPECT_EQ(row.value, "");
}

TEST(StatusViewHook, AProvidersListsRangesAndBaseAnswers) {
    StatusViewHook hook;
    auto variant = std::make_shared<Variant>();
    hook.SetProvider(variant);
    EXPECT_FALSE(hook.IsListed(10)) << "empty lists";
    // The lists are filled after SetProvider, and the hook sees them because it reads the provider
    // anew. Both ends of a range count: 10 and 20 are listed, 9 and 21 are not, and 3 comes from
    // the single ids.
    variant->idRanges.emplace_back(10, 20);
    variant->idList.push_back(3);
    for (auto [id, listed] :
         std::vector<std::pair<int, bool>>{{3, true}, {10, true}, {20, true}, {21, false}, {9, false}})
        EXPECT_EQ(hook.IsListed(id), listed) << id;

    EXPECT_EQ(&hook.GetVisibilityA(), &variant->own);
    EXPECT_EQ(&hook.GetVisibilityB(), &StatusViewHook::DefaultB()) << "no table: the default";
    EXPECT_EQ(hook.AdjustValueB(0, nullptr, "9999"), "9999") << "no answer: the text";

    RecordingRow a;
    RecordingRow b;
    hook.AdjustPartsB({&a, &b});
    EXPECT_EQ(a.resets + b.resets, 2);
    const game::StatusRowEntry seen{true};
    hook.ShowRowValue(0, &a, &seen, nullptr, "12");
    EXPECT_EQ(a.value, "12 revealed");
    // The row gets its text even without an entry; the missing entry only sets the flag.
    hook.ShowRowValue(0, &a, nullptr, nullptr, "12");
    EXPECT_EQ(a.value, "12 no entry");
}

}  // namespace
