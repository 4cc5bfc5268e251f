// The music player in the running game: the keys of the input script take the title's Scenes route to the
// viewer set, whose content carries the player. It lists the sample's tracks with their play times; decide on
// the town track plays it on music channel 0 while Ada, the leader, walks in place and a walker comes in
// after one interval; decide again pauses it and everybody stands on pose 8; the cursor keys and the page
// keys move over the list, whose view scrolls and whose arrows follow; cancel stops the music, plays the
// close sound once and leaves for the title, the player's music volume as it was before the player opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/grids/CaptionPair.h"
#include "game/menu/grids/FloatingSprite.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/MusicInfoPanel.h"
#include "game/menu/grids/MusicPlayerScreen.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/PartyWalker.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundCategory.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/EngineTest.h"

namespace {

using game::grids::MusicPlayerScreen;

class MusicPlayerPlayTest : public EngineTest {
protected:
    void Play(bool german, const char* script = "title_music_player.txt") {
        const std::filesystem::path path = testing_support::SourceRoot() / "apps/kestrel/input" / script;
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(boot_test::ReadText(path), 1500, warnings));
        boot_test::Boot(host);
        if (german) {
            game::ConfigManager::Instance().SetLanguageId(
                static_cast<std::int32_t>(game::LanguageId::German));
            game::MessageTable::Instance()->Reset();
        }
        ASSERT_TRUE(host.RunUntil(
            [&] {
                screen = eng::FindObjectOfType<MusicPlayerScreen>();
                return screen != nullptr && screen->Initialised();
            },
            700))
            << "the viewer set's music player never opened";
        list = screen->trackList.get();
        scene = screen->scene.get();
    }
    static float MusicLevel() {
        const auto& sound = game::SoundManager::Instance();
        return sound->categories.FindByName(sound->GetSoundFileName(1))->GetVolume();
    }
    // How many playbacks of the sound effect are under way.
    static int EffectPlaybacks(std::int32_t soundId) {
        int count = 0;
        game::SoundManager::Instance()->playbacks.ForEach([&](game::ISoundPlayback& playback) {
            if (playback.Entry() && playback.Entry()->Id() == soundId)
                ++count;
            return true;
        });
        return count;
    }
    std::string Shown(const game::grids::WalkingCharacter* character) const {
        const eng::Sprite* sprite = character->image->sprite();
        return sprite != nullptr ? sprite->name() : "";
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : list->rows) {
            const game::PlayTimeText* time = row->view->timeDisplay->text.get();
            texts.push_back(row->view->titleLabel->text() + " " + time->minutesLabel->text() + ":" +
                            time->secondsLabel->text());
        }
        return texts;
    }

    // The message keys the key guide shows.
    std::vector<std::string> GuideKeys() const {
        std::vector<std::string> keys;
        for (const game::MessageRequest& request : screen->guideBar->requests())
            keys.push_back(request.text);
        return keys;
    }
    static bool Has(const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    // The log lines of the player and its picture (a track, character or pose left out, data that does
    // not read).
    std::string PlayerLines() {
        std::string lines;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find("Music player") != std::string::npos ||
                entry.text.find("Walking scene") != std::string::npos ||
                entry.text.find("Viewer assets") != std::string::npos ||
                entry.text.find("leader's pose") != std::string::npos)
                lines += entry.text + "\n";
        return lines;
    }

    MusicPlayerScreen* screen = nullptr;
    game::grids::MusicTrackList* list = nullptr;
    game::grids::PartyWalkScene* scene = nullptr;
};

TEST_F(MusicPlayerPlayTest,
       TheViewerSetsPlayerPlaysTheTownTrackWhileThePartyWalksAndCancelLeavesForTheTitle) {
    Play(false);
    const float before = MusicLevel();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Title Theme 02:05", "Emberford 01:30",
                                                    "Mistwood Road 01:30", "Battle 01:15"}));
    game::grids::PartyLeader* leader = scene->leader.get();
    EXPECT_EQ(leader->characterId, 1) << "Ada leads";
    EXPECT_TRUE(scene->IsBackdropPaused()) << "nothing plays yet";
    // The caption names the play mode, repeat one in white; the key guide offers play and repeat one; the
    // panel shows the stop indicator.
    EXPECT_EQ(scene->captions->first->text(), "Play all");
    EXPECT_EQ(scene->captions->second->text(), "Off");
    EXPECT_EQ(scene->captions->second->color(), eng::Color::white());
    EXPECT_TRUE(Has(GuideKeys(), "viewer.music.play"));
    EXPECT_TRUE(Has(GuideKeys(), "viewer.music.repeat_one"));
    EXPECT_TRUE(screen->infoPanel->stopIndicator->activeSelf());
    EXPECT_FALSE(screen->infoPanel->playIndicator->activeSelf());

    // Decide on the town track: music 70 on channel 0, the leader walks in place on poses 8 and 9.
    ASSERT_TRUE(host.RunUntil([&] { return list->playing; }, 400)) << "decide never played a track";
    const std::int64_t startedAt = eng::Time::frameCount();
    EXPECT_EQ(list->current->info.musicId, 70);
    EXPECT_EQ(game::SoundManager::Instance()->GetMusicChannelSoundId(0), 70);
    EXPECT_FLOAT_EQ(MusicLevel(), before) << "the track starts at the player's own music volume";
    std::vector<std::string> poses;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (poses.empty() || poses.back() != Shown(leader))
            poses.push_back(Shown(leader));
    }
    EXPECT_GE(poses.size(), 3u) << "walking in place changes the pose";
    for (const std::string& pose : poses)
        EXPECT_TRUE(pose.find("attack") != std::string::npos || pose.find("hurt") != std::string::npos)
            << pose;
    EXPECT_FALSE(scene->IsBackdropPaused());
    EXPECT_TRUE(Has(GuideKeys(), "viewer.music.stop")) << "decide on the playing row pauses";
    EXPECT_TRUE(screen->infoPanel->playIndicator->activeSelf());
    EXPECT_FALSE(screen->infoPanel->stopIndicator->activeSelf());

    // One interval (3 s) after the music started, a walker comes in.
    ASSERT_TRUE(host.RunUntil([&] { return !scene->Walkers().empty(); }, 200)) << "no walker came in";
    EXPECT_NEAR(static_cast<double>(eng::Time::frameCount() - startedAt), 180.0, 2.0)
        << "the first walker comes one interval (3 s) after the music started";
    const game::grids::PartyWalker* walker = scene->Walkers().front().get();
    EXPECT_NE(walker->Set(), nullptr);
    const game::grids::FloatingSpriteField* floating = leader->floating.get();
    EXPECT_FALSE(floating->Sprites().empty()) << "a sprite floats up each second while the leader walks";

    // Decide again pauses: the leader stands on pose 8 and the landscape stops.
    ASSERT_TRUE(host.RunUntil([&] { return !list->playing; }, 300)) << "the second decide never paused";
    Frames(2);
    EXPECT_NE(Shown(leader).find("attack"), std::string::npos) << "pose 8: " << Shown(leader);
    EXPECT_FLOAT_EQ(scene->backdrop->CurrentStep(), 0.0f);
    EXPECT_TRUE(Has(GuideKeys(), "viewer.music.play"));
    for (const auto& sprite : floating->Sprites())
        EXPECT_TRUE(sprite->Leaving()) << "the music stopped sends every floating sprite away";

    // The keys over the list, whose view shows three of the four rows: each cursor row in sight, the cursor
    // on it, and the arrows saying which way more rows lie.
    std::vector<std::string> moves;
    std::int32_t seen = list->CursorIndex();
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (list->CursorIndex() != seen) {
                seen = list->CursorIndex();
                const auto* row = list->rows[static_cast<std::size_t>(seen)].get();
                const bool inSight = list->frame.scrollView->GetOutOfViewSide(row->place.get()) == 0;
                const bool onRow =
                    list->cursor->constraint->GetSource(0).sourceTransform.get() == row->cursorAnchor.get();
                moves.push_back(std::to_string(seen) + (inSight && onRow ? "" : " out of sight") +
                                (list->frame.moreAbove->activeSelf() ? " above" : "") +
                                (list->frame.moreBelow->activeSelf() ? " below" : ""));
            }
            return screen->Closing();
        },
        300))
        << "cancel never closed the player";
    EXPECT_EQ(moves, (std::vector<std::string>{"2 below", "3 above", "0 below", "3 above", "0 below"}));

    // Cancel: the music stops and the viewer set leaves for the title, the music volume as before.
    ASSERT_TRUE(host.RunUntil([&] { return screen->Closing(); }, 300)) << "cancel never closed the player";
    EXPECT_FALSE(game::SoundManager::Instance()->IsMusicChannelActive(0));
    EXPECT_EQ(EffectPlaybacks(MusicPlayerScreen::kCloseSound), 1) << "the close sound plays once";
    EXPECT_FLOAT_EQ(MusicLevel(), before);
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    ASSERT_TRUE(host.RunUntil(
        [&] { return registry.GetCurrentControllerAs<game::SceneSetControllerC>() == nullptr; }, 300))
        << "the viewer set never left";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_EQ(PlayerLines(), "") << "nothing of the player's was left out or refused";
}

TEST_F(MusicPlayerPlayTest, InGermanTheRowsShowTheGermanTitles) {
    Play(true);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Titelthema 02:05", "Emberford 01:30",
                                                    "Nebelwaldweg 01:30", "Kampf 01:15"}));
}

// The digit keys of the walking scene, in their own play: while the music is stopped no walker comes by
// itself; 2 and 7 in one frame send one in with the first key's routines only, and 1 while it is on screen
// sends nobody.
TEST_F(MusicPlayerPlayTest, TheDigitKeysSendInOneWalkerWithTheFirstKeysRoutinesOnly) {
    Play(false, "title_music_player_digits.txt");
    ASSERT_TRUE(host.RunUntil([&] { return !scene->Walkers().empty(); }, 300))
        << "the digit keys sent nobody";
    EXPECT_GE(eng::Time::frameCount(), 740) << "no walker came before the keys, the music being stopped";
    ASSERT_EQ(scene->Walkers().size(), 1u);
    const game::grids::PartyWalker* walker = scene->Walkers().front().get();
    EXPECT_EQ(walker->pairing.walkerRoutine, 1);
    EXPECT_EQ(walker->pairing.leaderRoutine, 2) << "key 2's pair, not key 7's (3, 4)";
    ASSERT_TRUE(host.RunUntil([&] { return eng::Time::frameCount() >= 800; }, 100));
    ASSERT_EQ(scene->Walkers().size(), 1u) << "key 1 with a walker on screen sends nobody";
    EXPECT_EQ(scene->Walkers().front().get(), walker);
    EXPECT_EQ(walker->pairing.leaderRoutine, 2);
    ASSERT_TRUE(host.RunUntil([&] { return screen->Closing(); }, 200)) << "cancel never closed the player";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
