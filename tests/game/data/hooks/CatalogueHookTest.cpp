/*
 * Pins the answers of a large family of hooks, first without a provider, then with one, and
 * finally through the ServiceHub. The default tests build hooks directly and expect neutral
 * values: unchanged arguments, empty lists, fixed numbers or null. MenuVariant then shows that a
 * provider's inherited answer can differ from the bare hook's answer. The hub tests cover the
 * choice of providers by the running variant's id and the way configuration values follow the
 * current variant rules.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/BattleResultHookA.h"
#include "game/data/hooks/BattleResultHookB.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ConfigValueHook.h"
#include "game/data/hooks/CreateModifyHookA.h"
#include "game/data/hooks/CreateModifyHookB.h"
#include "game/data/hooks/CreateModifyHookC.h"
#include "game/data/hooks/CursorValueHook.h"
#include "game/data/hooks/DamageRuleHook.h"
#include "game/data/hooks/DamageValueHook.h"
#include "game/data/hooks/IdTestHookA.h"
#include "game/data/hooks/IdTestHookB.h"
#include "game/data/hooks/IdTestHookC.h"
#include "game/data/hooks/ItemNoteHook.h"
#include "game/data/hooks/ListModifyHook.h"
#include "game/data/hooks/ListPagesHook.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/MemberPanelHook.h"
#include "game/data/hooks/MenuEntryHook.h"
#include "game/data/hooks/MenuSourceHook.h"
#include "game/data/hooks/MotionIdHook.h"
#include "game/data/hooks/PairTestHook.h"
#include "game/data/hooks/PartyListRemapHook.h"
#include "game/data/hooks/PartySourceHook.h"
#include "game/data/hooks/PartyValueHook.h"
#include "game/data/hooks/PlainTextHook.h"
#include "game/data/hooks/ProgressListHook.h"
#include "game/data/hooks/RecordFilterHook.h"
#include "game/data/hooks/ResultFilterHook.h"
#include "game/data/hooks/RewardValueHook.h"
#include "game/data/hooks/SaveListHook.h"
#include "game/data/hooks/SelectRecordsHook.h"
#include "game/data/hooks/SelectableHookA.h"
#include "game/data/hooks/SelectableHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using Ids = std::vector<std::int32_t>;

// The hooks without a provider answer the base game's behaviour; the lists they hand out are their own.
TEST(CatalogueHookDefaults, MenuHooks) {
    // An absent list is distinct from an empty one. With a provider that keeps its base answer,
    // the same call gives an empty list instead.
    EXPECT_EQ(game::MenuSourceHook().GetEntries(), std::nullopt);
    EXPECT_EQ(game::PartySourceHook().GetEntries(), std::nullopt);
    EXPECT_EQ(game::SaveListHook().Remap({3, 1}), (Ids{3, 1}));
    // An empty input must yield an empty list, not a null or absent one.
    EXPECT_EQ(game::PartyListRemapHook().Remap({}), std::vector<const game::OwnedCharacter*>{});
    EXPECT_FALSE(game::PartyValueHook().TestPair(1, 2));

    const game::ItemNoteHook note;
    EXPECT_FALSE(note.TestItemA(1, 2));
    EXPECT_EQ(note.GetTextColour(1, 2), game::ItemNoteProvider::kDefaultTextColour);
    EXPECT_FALSE(note.HasNote(1, 2));
    // No note is reported as nullopt rather than as empty text, matching HasNote. An inherited
    // provider answer is an empty string, which compares unequal to nullopt.
    EXPECT_EQ(note.GetNote(1, 2), std::nullopt);

    EXPECT_TRUE(game::SelectableHookA().IsSelectable(5));
    EXPECT_TRUE(game::SelectableHookB().IsSelectable(5));

    const game::ListPagesHook pages;
    EXPECT_EQ(pages.GetPageA(), Ids{});
    EXPECT_EQ(pages.GetPageB(), Ids{});
    EXPECT_EQ(pages.GetPageC(), Ids{});
    EXPECT_FALSE(pages.PageFlag(1));
    EXPECT_FALSE(pages.PageTest(1, 2));
    EXPECT_EQ(pages.GetPageEntry(1, 2, 3), nullptr);

    const game::MenuEntryHook entries;
    EXPECT_EQ(entries.GetEntryList(), std::nullopt);
    EXPECT_EQ(entries.RecordIdFor(2), 0);
    EXPECT_EQ(entries.ValueFor(2), 0);
    EXPECT_FALSE(entries.UsesFixedText(2));

    const game::MemberFilterHook members;
    EXPECT_EQ(members.GetMembers(1), Ids{});
    // The permission questions default to true and the marking question to false, so a bare hook
    // neither hides nor restricts a member.
    EXPECT_TRUE(members.AllowsAction(3, 7));
    EXPECT_TRUE(members.AllowsMode(1));
    EXPECT_TRUE(members.ListsMember(7));
    EXPECT_EQ(members.MaxMembers(), 12);
    // A null member is accepted here, so the default has to answer without reading the character.
    EXPECT_TRUE(members.ShowsMember(nullptr));
    EXPECT_FALSE(members.IsMemberMarked(7));
    EXPECT_TRUE(members.IsMemberEnabled(7));
    EXPECT_EQ(members.MemberLabel(7), std::nullopt);
    EXPECT_TRUE(members.CanChangeMember(7));

    EXPECT_EQ(game::RewardValueHook().ValueA(4), 0);
    EXPECT_EQ(game::RewardValueHook().ValueB(4), 0);
    EXPECT_FALSE(game::MemberPanelHook().TestA(1));
    EXPECT_TRUE(game::MemberPanelHook().TestB(1));

    const game::CursorValueHook cursor;
    EXPECT_EQ(cursor.AdjustId(41), 41);
    EXPECT_TRUE(cursor.TestA(1));
    EXPECT_FALSE(cursor.TestB(1));
}

TEST(CatalogueHookDefaults, RulesDataAndBattleHooks) {
    Ids list{4, 2};
    game::ListModifyHook().Modify(list);
    // Modify works in place on the caller's list, so the list itself is compared. Both content and
    // order must survive: {4, 2} must not come back sorted.
    EXPECT_EQ(list, (Ids{4, 2}));
    EXPECT_EQ(game::ListModifyHook().Filter(1, list), list);

    std::int32_t value = 9;
    game::CreateModifyHookA().Modify(value);
    game::CreateModifyHookB().Modify(value);
    game::CreateModifyHookC().Modify(value);
    // The three hooks run in a row on one variable, so a change made by one of them would show
    // here unless a later one undid it.
    EXPECT_EQ(value, 9);

    EXPECT_FALSE(game::SelectRecordsHook().TestA(1));
    EXPECT_FALSE(game::SelectRecordsHook().TestB(1));
    EXPECT_FALSE(game::IdTestHookA().Test(1));
    EXPECT_FALSE(game::IdTestHookB().Test(1));
    EXPECT_FALSE(game::IdTestHookC().Test(1));
    EXPECT_FALSE(game::ResultFilterHook().TestId(1));
    // The pair test lets everything through by default, unlike the id tests above, which answer
    // false.
    EXPECT_TRUE(game::PairTestHook().Test(1, 2));

    // Apply has no result to compare. The check is that a hook without a provider tolerates null
    // arguments.
    game::BattleResultHookA().Apply(nullptr, nullptr);
    game::BattleResultHookB().Apply(nullptr, nullptr);
    EXPECT_FALSE(game::DamageRuleHook().FlagFor(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(game::DamageRuleHook().Test(nullptr, nullptr, nullptr));
    EXPECT_FALSE(game::DamageValueHook().FlagFor(nullptr, nullptr, nullptr, nullptr));

    const game::MotionIdHook motions;
    // The defaults do not rise with the letters: B is 14 and C is 13. Comparing them as one array
    // catches the two being swapped.
    EXPECT_EQ((std::array{motions.MotionA(nullptr), motions.MotionB(nullptr), motions.MotionC(nullptr),
                          motions.MotionD(nullptr)}),
              (std::array{12, 14, 13, 15}));

    const game::ProgressListHook progress;
    EXPECT_TRUE(progress.ListA().empty());
    for (const Ids& answer : {progress.ListB(), progress.ListC(), progress.ListD(), progress.ListE(),
                              progress.ListF(3), progress.ListG(), progress.ListH(), progress.ListI()})
        EXPECT_EQ(answer, Ids{});

    const game::RecordFilterHook filter;
    // The filter accepts a character built from a default save block, even when the second
    // argument is null.
    EXPECT_TRUE(filter.Accepts(game::OwnedCharacter(game::CharacterSaveBlock{}), nullptr));
    EXPECT_TRUE(filter.Matches(nullptr, nullptr));
}

// A provider that keeps the base answer of a reference operation gives the base's value, not the hook's
// "none"; one that answers none from a remapping operation leaves the argument.
class MenuVariant final : public game::MenuSourceProvider,
                          public game::ItemNoteProvider,
                          public game::MemberFilterProvider,
                          public game::SaveListProvider,
                          public game::PlainTextProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t MaxMembers() const override { return 4; }
    std::optional<std::string> GetPlainText(const std::string& key) const override {
        // Just one key has its own text. Any other key answers nullopt, which makes the hook turn
        // to its default text source.
        if (key == "fixed")
            return "the variant's text";
        return std::nullopt;
    }
};

// One MenuVariant object serves five hooks at once through its five provider bases. Sharing it
// shows that each hook picks out its own interface, and that what the variant does not override
// comes from the provider base, not from the hook's own fallback.
TEST(CatalogueHook, AProviderKeepsItsBaseAnswersAndNoneFallsBack) {
    auto provider = std::make_shared<MenuVariant>();
    game::MenuSourceHook source;
    source.SetProvider(provider);
    EXPECT_EQ(source.GetEntries(), Ids{});

    game::ItemNoteHook note;
    note.SetProvider(provider);
    EXPECT_EQ(note.GetNote(1, 2), std::string());

    game::MemberFilterHook members;
    members.SetProvider(provider);
    // The override replaces the bare hook's 12 with 4, while AllowsAction, which the variant
    // leaves alone, still answers true.
    EXPECT_EQ(members.MaxMembers(), 4);
    EXPECT_TRUE(members.AllowsAction(1, 2));
    EXPECT_EQ(members.MemberLabel(2), std::string());

    game::SaveListHook saves;
    saves.SetProvider(provider);
    // MenuVariant does not override Remap, so the id list must come back unchanged.
    EXPECT_EQ(saves.Remap({7}), Ids{7});

    game::PlainTextHook text;
    // The source is set before the provider and has to survive SetProvider, because the key
    // "other" is still resolved through it afterwards.
    text.SetDefaultTextSource([](const std::string& key) { return "text of " + key; });
    EXPECT_EQ(text.GetPlainText("a"), "text of a");
    text.SetProvider(provider);
    EXPECT_EQ(text.GetPlainText("fixed"), "the variant's text");
    // The provider answers nullopt for this key, so the hook asks the default source and gets
    // "text of " + "other".
    EXPECT_EQ(text.GetPlainText("other"), "text of other");
}

// With neither a provider nor a text source, the key itself is returned, so a caller still
// receives a non-empty string to show.
TEST(CatalogueHook, PlainTextWithoutTheMessageTablesIsTheKey) {
    EXPECT_EQ(game::PlainTextHook().GetPlainText("key.of.a.line"), "key.of.a.line");
}

class HubCatalogueTest : public EngineTest {};

// The variant id and the motion are template parameters, so every pair is a class of its own and
// can stand as a separate entry in a provider table. Only MotionA is overridden; the other motions
// keep the provider base's values.
template <std::int32_t Variant, std::int32_t Motion>
class MotionVariant final : public game::MotionIdProvider {
public:
    std::int32_t VariantId() const override { return Variant; }
    std::int32_t MotionA(const game::BattleUnit*) const override { return Motion; }
};

// Stands in as the running build variant, with id 5, so that InstallProviders has an id to match
// the table entries against.
class FixedVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 5; }
};

TEST_F(HubCatalogueTest, TheHubHandsOutEachHookAndInstallsOnlyTheRunningVariantsProviders) {
    game::ServiceHub& hub = game::ServiceHub::Instance();
    // Hook<T> gives a pointer, hence the null checks, whereas GetSideHook<T> gives a reference to
    // use directly.
    EXPECT_NE(hub.Hook<game::MemberFilterHook>(), nullptr);
    EXPECT_NE(hub.Hook<game::PlainTextHook>(), nullptr);
    EXPECT_NE(hub.Hook<game::ConfigValueHook>(), nullptr);
    EXPECT_NE(hub.Hook<game::ProgressListHook>(), nullptr);
    EXPECT_EQ(hub.GetSideHook<game::PairTestHook>().Name(), "PairTestHook");

    // The variant has to be in place before InstallProviders runs, since the table is filtered by
    // the running variant's id.
    game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>());
    // The order of entries matters: the first two both match variant 5 and fill the same hook, so
    // the later one replaces the earlier. The last entry belongs to variant 4 and sits at the end
    // on purpose: without filtering by id it would win and give 32.
    static constexpr std::array kTable{
        game::ProviderClassOf<MotionVariant<5, 30>>("MotionVariant<5, 30>"),
        game::ProviderClassOf<MotionVariant<5, 31>>("MotionVariant<5, 31>"),
        game::ProviderClassOf<MotionVariant<4, 32>>("MotionVariant<4, 32>"),
    };
    hub.InstallProviders(kTable);
    EXPECT_EQ(hub.Hook<game::MotionIdHook>()->MotionA(nullptr),
              31);  // the later of the two; never variant 4's
    // The installed provider does not override MotionB, so the answer is still the default 14.
    EXPECT_EQ(hub.Hook<game::MotionIdHook>()->MotionB(nullptr), 14);
}

class Rules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    // This value feeds ValueA of the configuration hook, and GetPartyLayoutRule below feeds
    // ValueB.
    std::int32_t GetRuleValue12() const override { return 120; }
    std::int32_t GetPartyLayoutRule() const override { return 4; }
};

TEST_F(HubCatalogueTest, ConfigValuesFollowTheVariantRules) {
    game::ServiceHub& hub = game::ServiceHub::Instance();
    const game::ConfigValueHook& values = *hub.Hook<game::ConfigValueHook>();
    // Before any rules are set here, the hook is compared with the hub's current rules rather than
    // with a literal, so the test does not depend on the default number.
    EXPECT_EQ(values.ValueA(1), hub.GetVariantRules().GetRuleValue12());
    hub.SetVariantRules(std::make_shared<Rules>());
    // The reference was taken before SetVariantRules, so the new 120 shows that the hook reads the
    // rules at the time of the call and keeps no earlier copy.
    EXPECT_EQ(values.ValueA(1), 120);
    EXPECT_EQ(values.ValueB(1), 4) << "the party layout rule";
}

}  // namespace
