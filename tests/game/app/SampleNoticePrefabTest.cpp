#include "game/app/SampleNoticePrefab.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/SampleAreaMapSettings.h"
#include "game/system/config/GameLanguage.h"
#include "game/ui/managers/FieldViewConstants.h"
#include "game/ui/managers/MapMarkerOverlay.h"
#include "game/ui/managers/StartupNoticeSequence.h"
#include "support/EngineTest.h"

namespace {

class SampleNoticePrefabTest : public EngineTest {};

TEST_F(SampleNoticePrefabTest, TheSampleNoticeIsOneSkippableTextInEnglishAndOneInGerman) {
    eng::GameObject* root = eng::GameObject::CreateUI("Notices");
    game::SampleNoticePrefab::Build(root);
    auto* sequence = root->GetComponent<game::StartupNoticeSequence>();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->entries.size(), 2u);
    const game::StartupNoticeEntry& english = *sequence->entries[0];
    EXPECT_EQ(english.settings.languages,
              std::vector<std::int32_t>{static_cast<std::int32_t>(game::LanguageId::English)});
    EXPECT_TRUE(english.settings.isSkippable);
    EXPECT_FLOAT_EQ(english.settings.skippableAfterSeconds, 1.0f);
    EXPECT_EQ(dynamic_cast<eng::Text*>(english.graphic.get())->text(), "The Lantern Road is a sample game");
    EXPECT_EQ(sequence->entries[1]->settings.languages,
              std::vector<std::int32_t>{static_cast<std::int32_t>(game::LanguageId::German)});
}

TEST_F(SampleNoticePrefabTest, TheSampleAreaMapSettingsReachTheOverlayAndTheView) {
    const auto scales = game::MapMarkerOverlay::ZoomScales;
    const eng::Vector2 view = game::FieldViewConstants::viewSize;
    game::MapMarkerOverlay::ZoomScales = {0, 0, 0};
    game::FieldViewConstants::viewSize = {1, 1};
    game::SampleAreaMapSettings::Apply();
    EXPECT_EQ(game::MapMarkerOverlay::ZoomScales, (std::array<float, 3>{1.0f, 1.5f, 2.0f}));
    EXPECT_EQ(game::FieldViewConstants::viewSize, eng::Vector2(544, 416));
    game::MapMarkerOverlay::ZoomScales = scales;
    game::FieldViewConstants::viewSize = view;
}

}  // namespace
