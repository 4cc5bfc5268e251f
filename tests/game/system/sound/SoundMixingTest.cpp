/*
 * Checks the category list, the preset list, bus effects and the analysis reader against the fake
 * sound engine. Tests that need a running engine call Start first with a few configuration lines,
 * then drive the game objects and read the outcome from the objects or from the fake's state and
 * recorded calls. One test leaves the engine stopped to see what still works without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/system/sound/BusEffect.h"
#include "game/system/sound/EffectAnalysisReader.h"
#include "game/system/sound/EffectPresetList.h"
#include "game/system/sound/SoundCategoryList.h"
#include "game/system/sound/SoundMixInfo.h"
#include "game/system/sound/SoundTestSupport.h"
#include "support/EngineTest.h"

namespace {

using eng::vorn::VornFake;

class SoundMixingTest : public EngineTest {
protected:
    // The block is freed right after initialising, so later steps must not use it. A failed ASSERT
    // in a helper returns only from the helper: the calling test would go on.
    void Start(const std::string& config) {
        const std::string text = "vorn-config 1\n" + config;
        void* block = eng::NativeMemory::Alloc(text.size());
        std::memcpy(block, text.data(), text.size());
        ASSERT_EQ(eng::vorn::vornInitialize(block, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), eng::vorn::kVornOk);
        eng::NativeMemory::Free(block);
    }
};

TEST_F(SoundMixingTest, CategoriesAreFoundByTheirRecordNameWithItsZero) {
    const std::string full(256, 'c');
    Start("category 3 music\ncategory 9 effect\ncategory 12 " + full + "\n");
    game::SoundCategoryList list;
    list.Refresh();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get(3), nullptr);
    EXPECT_EQ(list.Get(1)->GetId(), 9);
    EXPECT_EQ(list.Get(1)->GetName(), std::string("effect") + '\0');
    // The comparison counts the stored zero: this key has 6 characters, the name 7.
    EXPECT_EQ(list.FindByName("effect"), nullptr);
    // A name that fills its 256 bytes has no zero.
    EXPECT_EQ(list.Get(2)->GetName(), full);

    // A second refresh appends a second set; the first match still wins.
    list.Refresh();
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.FindByName(std::string("effect") + '\0'), list.Get(1));

    game::SoundCategory* effect = list.Get(1);
    effect->SetVolume(0.3f, 2.0f);
    EXPECT_FLOAT_EQ(VornFake::Current().FindCategory("effect")->volume, 0.3f);
    // 2.0f converts to double exactly, so plain equality holds; 0.3f would not equal 0.3.
    EXPECT_EQ(VornFake::Current().LastCall("vornCategorySetVolume")->args[2], 2.0);
}

TEST_F(SoundMixingTest, WithoutARunningEngineListsStayEmptyAndVolumesAreStillKept) {
    game::SoundCategoryList categories;
    categories.Refresh();
    game::EffectPresetList presets;
    presets.Refresh();
    EXPECT_EQ(categories.GetCount(), 0);
    EXPECT_EQ(presets.GetCount(), 0);
    // One error from each of the two Refresh calls.
    EXPECT_EQ(console().Count(eng::LogType::Error, "not running"), 2u);

    game::SoundCategory category(game::CategoryInfo{4, std::string("voice") + '\0'});
    category.SetVolume(0.7f);
    EXPECT_FLOAT_EQ(category.GetVolume(), 0.7f);
    EXPECT_EQ(category.handle, 0u);
}

TEST_F(SoundMixingTest, PresetsSwitchByIdOrExactNameAndBusEffectsKeepTheirParameters) {
    Start("preset 0 none\npreset 4 cave\nbus 0 1\nbus 1 2\n");
    game::EffectPresetList presets;
    presets.Refresh();
    ASSERT_EQ(presets.GetCount(), 2);
    // Get takes a place in the list, not an id: preset 4 sits at place 1, and 2 is past the end.
    EXPECT_EQ(presets.Get(2), nullptr);
    presets.SetPresetByName("cave", 1.0f);  // without its zero: no match, nothing happens
    EXPECT_EQ(VornFake::Current().CountCalls("vornSetEffectPreset"), 0u);
    presets.SetPresetByName(std::string("cave") + '\0', 1.0f);
    EXPECT_EQ(VornFake::Current().EffectPreset(), 4);
    presets.ClearPreset(0.0f);
    // Cleared is -1, which differs from selecting the configured preset with id 0.
    EXPECT_EQ(VornFake::Current().EffectPreset(), -1);

    game::BusEffect effect(1, 1);
    EXPECT_NE(effect.handle, 0u);
    EXPECT_NE(effect.handle, game::BusEffect(1, 0).handle);
    effect.SetParameter(3, 0.8f, 0.0f);
    EXPECT_FLOAT_EQ(effect.GetParameter(3), 0.8f);
    effect.ResetParameters(0.0f);
    EXPECT_FLOAT_EQ(effect.GetParameter(3), 0.0f);
    EXPECT_FLOAT_EQ(game::BusEffect(5, 0).GetParameter(0), 0.0f);  // no such bus: 0

    game::EffectAnalysisReader reader(4, 0, 0);
    // The 9s mark untouched entries, so zeros found after Read must have been written by it.
    std::vector<float> first(4, 9.0f);
    std::vector<float> second(6, 9.0f);  // longer than the blocks: the rest stays
    reader.Read(first, second);
    EXPECT_EQ(first, std::vector<float>(4, 0.0f));
    EXPECT_EQ(second, (std::vector<float>{0, 0, 0, 0, 9, 9}));
    reader.Free();
    // The count takes in every native block, so it also shows that Start released its
    // configuration.
    EXPECT_EQ(eng::NativeMemory::LiveBlockCount(), 0u);
}

}  // namespace
