/*
 * Drives the sound debug panels through whole engine frames against the fake Vorn library. Each
 * test starts Vorn from a small text config, adds a panel to a fresh object and runs frames. A
 * scripted click or slider move is queued first and takes effect in the frames that follow.
 * Results are then read from three places: the elements drawn in the latest frame, the panel's own
 * fields and the calls the fake recorded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "engine/ui/Gui.h"
#include "game/core/GuiScaler.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/sound/debug/CategoryVolumePanel.h"
#include "game/system/sound/debug/EffectPresetPanel.h"
#include "game/system/sound/debug/MusicDebugPanel.h"
#include "game/system/sound/debug/SoundDebugPanel.h"
#include "game/system/sound/debug/SoundObjectHolder.h"
#include "support/EngineTest.h"

namespace {

using eng::vorn::VornFake;

class SoundDebugPanelsTest : public EngineTest {
protected:
    // The panels draw only while the developer settings are enabled, so the fixture switches them
    // on before a test adds its first panel.
    SoundDebugPanelsTest() { game::DeveloperSettings::SetEnabled(true); }

    // Vorn reads its config from native memory, so the text is copied there first. The config
    // header line is added here and tests pass only the lines after it; an empty string still
    // gives a valid start.
    void Start(const std::string& config) {
        const std::string text = "vorn-config 1\n" + config;
        void* block = eng::NativeMemory::Alloc(text.size());
        std::memcpy(block, text.data(), text.size());
        ASSERT_EQ(eng::vorn::vornInitialize(block, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), eng::vorn::kVornOk);
        eng::NativeMemory::Free(block);
    }

    eng::vorn::VornHandle Bank(const std::string& text) {
        void* block = eng::NativeMemory::Alloc(text.size());
        std::memcpy(block, text.data(), text.size());
        eng::vorn::VornHandle bank = 0;
        eng::vorn::vornCreateBank(&bank, block);
        return bank;
    }

    // Finds the first element whose text matches exactly, or null when nothing drawn has that
    // text. Look elements up again after each Frames call, because the list belongs to one frame.
    const eng::GuiElement* Drawn(const std::string& text) const {
        for (const eng::GuiElement& element : eng::GUI::DrawnThisFrame())
            if (element.text == text)
                return &element;
        return nullptr;
    }
};

TEST_F(SoundDebugPanelsTest, PresetButtonsRunInColumnsOfFifteenAndTheMarkerFollowsThePick) {
    std::string config;
    for (int i = 0; i < 16; ++i)
        config += "preset " + std::to_string(i) + " p" + std::to_string(i) + "\n";
    Start(config);
    auto* panel = eng::GameObject::Create("Presets")->AddComponent<game::EffectPresetPanel>();
    Frames(1);
    ASSERT_EQ(panel->presets.GetCount(), 16);
    const eng::GuiElement* last = Drawn("Preset: p15");
    ASSERT_NE(last, nullptr);
    // Rows are 32 apart and columns 332 apart. Index 14 is the last of the first column, at y = 40
    // + 14 * 32 = 488; index 15 starts the second, at x = 32 + 332 = 364 and y = 40.
    EXPECT_EQ(last->rect, eng::Rect(364, 40, 300, 24));
    EXPECT_EQ(Drawn("Preset: p14")->rect, eng::Rect(32, 488, 300, 24));
    // Drawn in the scaled reference area (the default screen is 1920 x 1080).
    EXPECT_FLOAT_EQ(last->matrix.Get(0, 0), 1.5f);
    EXPECT_EQ(Drawn(">")->rect, eng::Rect(16, 10, 24, 24));

    eng::GUI::ScriptClick("Preset: p15");
    Frames(1);
    EXPECT_EQ(panel->selected, 15);
    EXPECT_EQ(VornFake::Current().EffectPreset(), 15);
    // The marker sits 16 left of the picked button and 2 below its top: 364 - 16 = 348 and 40 + 2
    // = 42.
    EXPECT_EQ(Drawn(">")->rect, eng::Rect(348, 42, 24, 24));
    eng::GUI::ScriptClick("No preset");
    Frames(1);
    EXPECT_EQ(panel->selected, -1);
    EXPECT_EQ(VornFake::Current().LastCall("vornSetEffectPreset")->args[0], -1.0);
    EXPECT_EQ(game::GuiScaler::Depth(), 0);
}

TEST_F(SoundDebugPanelsTest, ACategoryVolumeIsSentOnlyWhenItsSliderMoves) {
    Start("category 3 music\ncategory 9 effect\n");
    auto* panel = eng::GameObject::Create("Categories")->AddComponent<game::CategoryVolumePanel>();
    Frames(2);
    ASSERT_EQ(panel->categories.GetCount(), 2);
    // Two frames have drawn the sliders by now, so drawing alone must not send a volume.
    EXPECT_EQ(VornFake::Current().CountCalls("vornCategorySetVolume"), 0u);

    // The slider in the second row belongs to "effect", at list position 1 although its configured
    // number is 9. The second frame after the move must not send the volume again.
    eng::GUI::ScriptSlider(eng::Rect(272, 52, 120, 32), 0.4f);
    eng::GUI::ScriptClick(eng::Rect(400, 8, 96, 32));
    Frames(2);
    EXPECT_EQ(VornFake::Current().CountCalls("vornCategorySetVolume"), 1u);
    EXPECT_FLOAT_EQ(VornFake::Current().FindCategory("effect")->volume, 0.4f);
    EXPECT_FLOAT_EQ(panel->categories.Get(1)->GetVolume(), 0.4f);
    EXPECT_EQ(VornFake::Current().CountCalls("vornCategorySuspend"), 1u);
}

TEST_F(SoundDebugPanelsTest, TheMusicPanelPlaysFromItsObjectAndItsSectionStepsWrapAround) {
    Start("");
    const auto bank =
        Bank("vorn-bank 1 music\nmusic theme 20 loop tempo=120 sections=intro,main,end modes=calm\n");
    eng::GameObject* object = eng::GameObject::Create("Music");
    auto music = std::make_shared<game::MusicObject>();
    music->Bind(nullptr, 0, bank);
    // The holder needs its sound before the panel is added: the panel already has its target when
    // AddComponent returns, before a frame has run.
    object->AddComponent<game::SoundObjectHolder>()->sound = music;
    auto* panel = object->AddComponent<game::MusicDebugPanel>();
    ASSERT_EQ(panel->target, music);
    Frames(1);
    eng::GUI::ScriptClick("Play");
    Frames(1);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_EQ(panel->sectionName, "intro");

    eng::GUI::ScriptClick("Prev section");
    Frames(1);
    // Stepping back from section 0 of 3 wraps to 2, and the step forward from 2 wraps to 0.
    EXPECT_EQ(panel->sectionIndex, 2);
    EXPECT_EQ(panel->sectionName, "end");
    EXPECT_EQ(VornFake::Current().LastCall("vornMusicSetNextSection")->args[1], 2.0);
    eng::GUI::ScriptClick("Next section");
    Frames(1);
    EXPECT_EQ(panel->sectionIndex, 0);
    EXPECT_EQ(VornFake::Current().LastCall("vornMusicSetNextSection")->args[1], 0.0);

    eng::GUI::ScriptClick("Stop");
    Frames(3);
    EXPECT_NE(Drawn("Play"), nullptr);
}

TEST_F(SoundDebugPanelsTest, PanelsStayBlankWithTheToolsOffAndAMissingTargetIsANullReference) {
    Start("");
    // The object has no SoundObjectHolder, so the panel finds no target and its first frame logs
    // the exception.
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundDebugPanel>();
    EXPECT_EQ(sound->target, nullptr);
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Exception, "no target"), 1u);
    EXPECT_EQ(game::GuiScaler::Depth(), 0);  // the scaled section still ended

    game::DeveloperSettings::SetEnabled(false);
    eng::GameObject::Create("Presets")->AddComponent<game::EffectPresetPanel>();
    Frames(1);
    EXPECT_TRUE(eng::GUI::DrawnThisFrame().empty());
    // The panel without a target still exists, so a count that stays at 1 shows that it too
    // skipped its drawing.
    EXPECT_EQ(console().Count(eng::LogType::Exception, "no target"), 1u);
}

}  // namespace
