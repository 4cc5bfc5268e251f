/*
 * Checks hooks whose answers a variant may override, in three states: no provider, a provider
 * overriding part of its interface, and a provider removed again. The default tests call the hooks
 * directly, often with null objects, and expect neutral results. Later tests show the fallback to
 * a provider base, the computed state of one menu entry, and the refusal of providers of the wrong
 * kind.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/BattleActionHook.h"
#include "game/data/hooks/CharacterBuildHook.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/RecordListHook.h"
#include "game/data/hooks/RecordValueHook.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/SceneHook.h"
#include "game/data/hooks/ValueScaleHook.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Hooks without a provider answer the game's base behaviour.

TEST(OverrideHookDefaults, SceneAndPlayModeHooks) {
    const game::SceneHook scene;
    EXPECT_EQ(scene.AdjustValue(41), 41);
    std::int32_t entry = 5;
    // The entry is passed as a modifiable variable, so the check below looks for side effects
    // rather than for a return value.
    scene.DecorateListEntry(1, {2, 3}, entry);
    EXPECT_EQ(entry, 5);
    scene.NotifyEvent(4);
    EXPECT_TRUE(scene.IsSceneFeatureOn());
    EXPECT_FALSE(scene.IsAltSceneMode());

    const game::PlayModeHook mode;
    EXPECT_FALSE(mode.BattleOptionA());
    EXPECT_FALSE(mode.CompareRecords(nullptr, nullptr));
    EXPECT_FALSE(mode.BattleOptionB());
    EXPECT_TRUE(mode.IsMenuEntryEnabled(1));
    EXPECT_EQ(mode.GetFieldObject(3), nullptr);
    EXPECT_TRUE(mode.FieldCameraOptionA());
    EXPECT_TRUE(mode.CameraScaleOption());
    EXPECT_TRUE(mode.FieldTest(3));
    EXPECT_FALSE(mode.FieldObjectTest(nullptr));
    // The step comes back unchanged, and the null second argument must not be read on the way.
    EXPECT_EQ(mode.AdjustEncounterStep(3, nullptr), 3);
    EXPECT_FALSE(mode.PlayModeFlagA());
    EXPECT_FALSE(mode.PlayModeTestB(1));
    EXPECT_FALSE(mode.FieldOptionA());
    EXPECT_FALSE(mode.FieldOptionB());
    EXPECT_TRUE(mode.PlayModeFlagC());
    EXPECT_FALSE(mode.UsesFormationRoster());
}

TEST(OverrideHookDefaults, CharacterRulesHook) {
    const game::CharacterRulesHook rules;
    EXPECT_FALSE(rules.TestId(1));
    EXPECT_EQ(rules.IconIds(1), Ids{});
    EXPECT_EQ(rules.OrderIds(), Ids{});
    // These notifications return nothing. Calling them with a null character shows that they do no
    // work without a provider.
    rules.OnEquip(nullptr, 1);
    rules.OnUnequip(nullptr, 1);
    rules.OnRestored(nullptr);
    rules.OnCreated(nullptr);
    EXPECT_EQ(rules.CountA(), 0);
    EXPECT_EQ(rules.ValueA(3), 0);
    EXPECT_EQ(rules.CountB(), 0);
    EXPECT_EQ(rules.IdsForPair(1, 2), Ids{});
    EXPECT_EQ(rules.AllowedIds(nullptr), Ids{});
    EXPECT_EQ(rules.CandidateIds(nullptr), Ids{});
    EXPECT_FALSE(rules.TestKind(nullptr, 1));
    EXPECT_EQ(rules.ValueB(1, 2), 0);
    EXPECT_EQ(rules.ValueC(1, 2), 0);
    // The one numeric answer in this hook that is not zero; a change to zero would alter what
    // callers fall back on.
    EXPECT_EQ(rules.FallbackValue(), 1);
    EXPECT_FALSE(rules.HasEntryFor(nullptr, 1));
    EXPECT_EQ(rules.SlotValue(1), 0);
    EXPECT_EQ(rules.ValueD(1), 0);
    EXPECT_EQ(rules.SlotList(1), Ids{});
    EXPECT_EQ(rules.BlockedIds(1), Ids{});
    EXPECT_FALSE(rules.Allows(nullptr, 1));
    EXPECT_FALSE(rules.TestC(1));
    EXPECT_FALSE(rules.TestD(1));
}

TEST(OverrideHookDefaults, ListValueAndBuildHooks) {
    const game::CommandListHook commands;
    EXPECT_TRUE(commands.GetCommands(nullptr).empty());
    EXPECT_FALSE(commands.TestId(1));

    const game::ValueScaleHook scale;
    // Scale multiplies its arguments, 3 * 4 = 12.
    EXPECT_EQ(scale.Scale(3, 4), 12);
    // The product is 2^32, whose low 32 bits are all zero. Plain signed multiplication would
    // overflow here, which C++ leaves undefined.
    EXPECT_EQ(scale.Scale(65536, 65536), 0);  // wraps as the game's arithmetic does, never undefined
    EXPECT_EQ(scale.Factor(2), 1.0f);
    EXPECT_FALSE(scale.Test(1, 2));

    const game::RecordValueSelectorHook selector;
    // The second argument is returned, not the first, so the value offered by the caller stands.
    EXPECT_EQ(selector.SelectValue(5, 12), 12);
    selector.NotifyRestored(5);

    const game::RecordListHook list;
    EXPECT_EQ(list.ValueFor(5), 0);
    EXPECT_EQ(list.GetList(), Ids{});

    const game::RecordValueHook value;
    EXPECT_EQ(value.ValueFor(nullptr, 2), 0);
    EXPECT_EQ(value.ValueForId(2), 0);
    EXPECT_EQ(value.AdjustValue(nullptr, 40), 40);

    const game::CharacterListHook characters;
    EXPECT_EQ(characters.GetList(), Ids{});
    EXPECT_EQ(characters.ValueA(1), 0);
    EXPECT_EQ(characters.ValueB(1, 9), 0);
    EXPECT_EQ(characters.LinkedEntryId(1), 0);
    EXPECT_EQ(characters.LimitValue(), 0);
    EXPECT_EQ(characters.ValueC(1), 0);
    EXPECT_EQ(characters.CharacterText(1), "");
    EXPECT_FALSE(characters.IsCharacterShown(nullptr, 1));

    const game::CharacterBuildHook build;
    EXPECT_FALSE(build.IsLocked(1));
    // The factor is 1 rather than 0, so multiplying by it changes nothing.
    EXPECT_EQ(build.GrowthFactor(), 1);
    EXPECT_FALSE(build.SkipsRecord(1));
    EXPECT_FALSE(build.TestValue(1));
    EXPECT_FALSE(build.UsesAltSetup(nullptr));
    EXPECT_FALSE(build.TestRecord(1));
    EXPECT_FALSE(build.TestObject(nullptr));
}

TEST(OverrideHookDefaults, BattleActionHookEmptiesItsTextsAndAllowsActions) {
    const game::BattleActionHook hook;
    // The text starts filled so that the test can tell clearing it from leaving it alone.
    std::string text = "left over";
    hook.DescribeResult(nullptr, {}, text);
    EXPECT_EQ(text, "");
    text = "left over";
    hook.DescribeAction(1, nullptr, text);
    EXPECT_EQ(text, "");
    hook.OnUnitAction(nullptr);
    EXPECT_TRUE(hook.AllowsAction(1, nullptr));
}

// The collection entry of the menu is the one computed default: enabled only while its collection holds
// something, and always enabled by a provider that keeps the base answer.
TEST(OverrideHookDefaults, TheCollectionMenuEntryFollowsItsCollectionWithoutAProvider) {
    game::PlayModeHook hook;
    EXPECT_FALSE(hook.IsMenuEntryEnabled(game::PlayModeHook::kCollectionEntry));  // no source: empty
    std::int32_t count = 0;
    // The source captures the count by reference and is asked on each call, so changing the
    // variable is enough to change the answer. The variable must outlive the hook's use of the
    // source.
    hook.SetCollectionCountSource([&count] { return count; });
    EXPECT_FALSE(hook.IsMenuEntryEnabled(6));
    count = 2;
    EXPECT_TRUE(hook.IsMenuEntryEnabled(6));

    // VariantId is private here, which does not matter: it is reached by a virtual call through
    // the provider base, where access is checked.
    class KeepsBase final : public game::PlayModeProvider {
        std::int32_t VariantId() const override { return 0; }
    };
    count = 0;
    hook.SetProvider(std::make_shared<KeepsBase>());
    // The count is back at zero, so true can only come from the provider's base answer. Once a
    // provider is set, the collection no longer decides.
    EXPECT_TRUE(hook.IsMenuEntryEnabled(6));
}

// Implements two provider interfaces in one object, overriding one operation of each, so that both
// hooks can share it and the remaining answers come from the bases.
class TwoOverrides final : public game::CharacterListProvider, public game::BattleActionProvider {
public:
    std::int32_t VariantId() const override { return 2; }
    std::int32_t LimitValue() const override { return 99; }
    void DescribeAction(std::int32_t kind, const game::BattleAction*, std::string& text) const override {
        // Appends instead of assigning, which exposes whatever text was there before the call.
        text += "kind " + std::to_string(kind);
    }
};

TEST(OverrideHook, AProviderAnswersWhatItOverridesAndTheBaseDefaultsTheRest) {
    auto provider = std::make_shared<TwoOverrides>();
    game::CharacterListHook characters;
    characters.SetProvider(provider);
    EXPECT_EQ(characters.LimitValue(), 99);
    EXPECT_EQ(characters.ValueB(1, 9), 9);  // the provider base passes the second argument
    EXPECT_EQ(characters.LinkedEntryId(1), 0);

    game::BattleActionHook battle;
    battle.SetProvider(provider);
    std::string text = "stale ";
    battle.DescribeAction(4, nullptr, text);
    // The hook empties the text before asking the provider. Without that, the appended result
    // would read "stale kind 4".
    EXPECT_EQ(text, "kind 4");

    // A null provider is valid and means removal: LimitValue goes from 99 back to the hook's own
    // 0.
    characters.SetProvider(nullptr);
    EXPECT_EQ(characters.LimitValue(), 0);
    EXPECT_FALSE(characters.HasProvider());
}

TEST(OverrideHook, AHookTakesOnlyProvidersOfItsOwnKind) {
    class Scene final : public game::SceneProvider {
        std::int32_t VariantId() const override { return 0; }
    };
    game::RecordListHook hook;
    EXPECT_THROW(hook.SetProvider(std::make_shared<Scene>()), eng::ArgumentException);
    // The refusal must leave the hook as it was, with no provider stored despite the attempt.
    EXPECT_FALSE(hook.HasProvider());

    // A plain hook takes the providers of its slot.
    class ForSlot final : public game::SlotProvider<game::HubSlot::MenuHookG> {
        std::int32_t VariantId() const override { return 0; }
    };
    // OverrideHook used directly gets its slot at construction, and that slot decides which
    // providers it accepts.
    game::OverrideHook plain(game::HubSlot::MenuHookG);
    plain.SetProvider(std::make_shared<ForSlot>());
    EXPECT_TRUE(plain.HasProvider());
    // A hook that already holds a valid provider also refuses one of another kind.
    EXPECT_THROW(plain.SetProvider(std::make_shared<Scene>()), eng::ArgumentException);
}

}  // namespace
