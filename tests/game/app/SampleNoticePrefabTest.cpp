/*
 * Builds the sample's start-up notices, applies its area map settings and runs the start-up
 * routine that shows a notice. The settings tests work on values shared with other code, the
 * overlay's zoom scales and the field view size, so one test restores them and the other checks
 * that they did not move. Damaged text has to end in eng::FormatException for both readers. The
 * last test depends on order: the asset loader and the registry stand before the routine starts,
 * and the prefab is registered before the run that should show it.
 */
#include "game/app/SampleNoticePrefab.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"
#include "game/app/BootController.h"
#include "game/app/SampleAreaMapSettings.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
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
    // The whole list is compared, so a notice that also named a second language would fail.
    EXPECT_EQ(english.settings.languages,
              std::vector<std::int32_t>{static_cast<std::int32_t>(game::LanguageId::English)});
    EXPECT_TRUE(english.settings.isSkippable);
    EXPECT_FLOAT_EQ(english.settings.skippableAfterSeconds, 1.0f);
    EXPECT_EQ(dynamic_cast<eng::Text*>(english.graphic.get())->text(), "The Lantern Road is a sample game");
    EXPECT_EQ(sequence->entries[1]->settings.languages,
              std::vector<std::int32_t>{static_cast<std::int32_t>(game::LanguageId::German)});
}

TEST_F(SampleNoticePrefabTest, TheSampleAreaMapSettingsReachTheOverlayAndTheView) {
    // The old values are kept and put back at the end. The checks between are EXPECT, because a
    // fatal one would leave the test before the restore.
    const auto scales = game::MapMarkerOverlay::ZoomScales;
    const eng::Vector2 view = game::FieldViewConstants::viewSize;
    // Zeros and a 1 by 1 view differ from the expected values, so the checks pass only if Apply
    // really writes them.
    game::MapMarkerOverlay::ZoomScales = {0, 0, 0};
    game::FieldViewConstants::viewSize = {1, 1};
    game::SampleAreaMapSettings::Apply();
    EXPECT_EQ(game::MapMarkerOverlay::ZoomScales, (std::array<float, 3>{1.0f, 1.5f, 2.0f}));
    EXPECT_EQ(game::FieldViewConstants::viewSize, eng::Vector2(544, 416));
    EXPECT_EQ(game::SampleAreaMapSettings::IconIndices(),
              (std::map<std::int32_t, std::int32_t>{{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}}));
    game::MapMarkerOverlay::ZoomScales = scales;
    game::FieldViewConstants::viewSize = view;
}

// A damaged text is a format error naming the file: the settings keep what they held (a good list before a
// bad one is not applied), and a notice setting of the wrong type is not the JSON library's own error.
TEST_F(SampleNoticePrefabTest, DamagedSettingsAndNoticesAreFormatErrorsThatApplyNothing) {
    const auto scales = game::MapMarkerOverlay::ZoomScales;
    const eng::Vector2 view = game::FieldViewConstants::viewSize;
    const auto icons = game::SampleAreaMapSettings::IconIndices();
    // Several texts put a good field beside a bad one, to show that nothing is applied by halves.
    // Icon indices must be pairs with whole numbers and no repeated key. 4294967296 is 2 to the
    // power 32: cut down to 32 bits it would become 0 and pass for a valid index, so it has to be
    // refused before narrowing.
    for (const char* text : {"", "[1, 2]", R"({"zoomScales": [3, 4, 5], "fieldViewSize": [1]})",
                             R"({"zoomScales": [3, 4, 5], "directionAngles": [0, 0, 0, "up"]})",
                             R"({"zoomScales": [3, 4, 5], "iconIndices": {"10": 0}})",
                             R"({"iconIndices": [[10, 0], [10, 1]]})", R"({"iconIndices": [[10]]})",
                             R"({"iconIndices": [[10, -1]]})", R"({"iconIndices": [[10, 4294967296]]})",
                             R"({"miniMapViewSize": [128, 128], "iconIndices": [[10, 0.5]]})"}) {
        EXPECT_THROW(game::SampleAreaMapSettings::ApplyText(text), eng::FormatException) << text;
        EXPECT_EQ(game::MapMarkerOverlay::ZoomScales, scales) << text;
        EXPECT_EQ(game::FieldViewConstants::viewSize, view) << text;
        EXPECT_EQ(game::SampleAreaMapSettings::IconIndices(), icons) << text;
    }
    for (const char* text : {"{}", R"({"entries": {}})", R"({"fadeSeconds": "slow", "entries": []})",
                             R"({"entries": [3]})", R"({"entries": [{"holdSeconds": [1]}]})"}) {
        // Each text gets its own root, so parts left by a failed build cannot affect the next
        // case.
        eng::GameObject* root = eng::GameObject::CreateUI("Notices");
        try {
            game::SampleNoticePrefab::BuildFromText(root, text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const eng::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(game::SampleNoticePrefab::kDescriptionAddress),
                      std::string::npos)
                << text;
        }
    }
}

// A component with no behaviour of its own; the test needs one to start the routine on.
class Holder final : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "Holder"; }
};

TEST_F(SampleNoticePrefabTest, StartUpShowsTheNoticeWhenTheRegistryNamesItAndGoesOnWithoutIt) {
    eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    auto* holder = eng::GameObject::CreateUI("UiScene")->AddComponent<Holder>();
    // The registry is empty for the first run, so the routine finds no notice to show. The check
    // follows without a frame between.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": []})"));
    holder->StartCoroutine(game::BootController::NoticeRoutine(holder->gameObject()));
    EXPECT_FALSE(game::BootController::IsShowingNotices());  // no prefab: start-up goes on at once

    // The entries are nested: the group "ui_system" has a list of its own, in which
    // "StartupNotice" leads to the prefab's path. The two raw strings join into one JSON text.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(
        R"({"entries": [{"key": "ui_system", "value": {"entries": [)"
        R"({"key": "StartupNotice", "value": "ui/prefabs/ui_system/StartupNotice"}]}}]})"));
    game::SampleNoticePrefab::Register();
    // The language is set before the routine starts. One of the two notices is for German, hence
    // "1 of 1" in the log line looked for below.
    game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::German));
    holder->StartCoroutine(game::BootController::NoticeRoutine(holder->gameObject()));
    EXPECT_TRUE(game::BootController::IsShowingNotices());
    ASSERT_TRUE(host.RunUntil([] { return !game::BootController::IsShowingNotices(); }, 600));
    std::size_t shown = 0;
    // Matching lines are counted, not just found, so a notice shown twice would fail.
    for (const eng::LogEntry& entry : console().entries())
        shown +=
            entry.text.find("Start-up notice 1 of 1 shown (SampleNoticeGerman)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(shown, 1u);
    // One more frame lets the removal of the copy take effect before the children are counted.
    Frames(1);
    EXPECT_EQ(holder->transform()->childCount(), 0);  // the copy is gone once the notices end
}

}  // namespace
