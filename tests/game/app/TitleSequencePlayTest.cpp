/*
 * Drives the booted title screen through its idle sequence, once to the natural end and once cut
 * short by a key. Two clocks are involved: host frames advance the menu, the fades and the idle
 * wait, while the sequence's elapsed time follows a wall clock that stands still until a test sets
 * it. Each test boots to the prompt, runs frames until the sequence starts, then moves the wall
 * clock and watches the menu, effect, music and fader return to the waiting prompt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/SystemClock.h"
#include "game/app/BootTestSupport.h"
#include "game/core/curves/PausableTimer.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
#include "game/event/visual/TitleSequenceEffect.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using game::TitleSequenceEffect;
using game::TitleSequenceLauncher;

// The booted title with the sample's run: the launcher installed from the run's handler type, and the wall
// clock fixed so that the sequence's time moves only when the test moves it.
class TitleSequencePlayTest : public EngineTest {
protected:
    // The clock is fixed before a test body boots the title, so the sequence never sees real time;
    // the destructor releases it because the fixed time is static state that would carry over into
    // later tests.
    TitleSequencePlayTest() { eng::SystemClock::SetFixedNow(kStart); }
    ~TitleSequencePlayTest() override { eng::SystemClock::ClearFixedNow(); }

    static constexpr std::int64_t kStart = eng::SystemClock::TicksPerDay * 739000;
    // Seconds count from kStart, not from the previous call, at 10,000,000 ticks each:
    // ClockAt(73.0) sets kStart + 730,000,000.
    static void ClockAt(double seconds) {
        eng::SystemClock::SetFixedNow(kStart + static_cast<std::int64_t>(seconds * 1e7));
    }
    // Matches a substring in any entry the console holds, so a hit shows that the message was
    // logged, not when.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Returns a value, so it can only use EXPECT checks, as gtest's ASSERT macros need a void
    // function. Callers must therefore test the pointer themselves before using it.
    game::TitleMenu* BootToPrompt() {
        boot_test::Boot(host);
        EXPECT_TRUE(host.RunUntil([&] { return LogHas("Title: title reached"); }, 900));
        game::TitleMenu* menu = eng::FindObjectOfType<game::TitleMenu>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Null until a launcher exists and has its effect, which is why the tests poll it inside
    // RunUntil.
    TitleSequenceEffect* Effect() {
        TitleSequenceLauncher* launcher = TitleSequenceLauncher::Current();
        return launcher != nullptr ? launcher->effect() : nullptr;
    }
};

TEST_F(TitleSequencePlayTest, TheIdleTitlePlaysTheSequenceThroughToItsEndFadeAndComesBackToItsWait) {
    game::TitleMenu* menu = BootToPrompt();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(TitleSequenceLauncher::Current(), nullptr) << "installed from the run's handler type";
    ASSERT_TRUE(host.RunUntil([&] { return Effect() != nullptr && menu->sequenceWaiting(); }, 120));
    TitleSequenceEffect* effect = Effect();
    EXPECT_EQ(effect->transform()->parent(), menu->transform());
    EXPECT_TRUE(effect->ended) << "the title starts idle";
    EXPECT_FALSE(menu->sequenceShown());
    EXPECT_EQ(menu->state(), game::TitleMenu::kPressAnyKey);

    // 15 s of idling and the one-second cover: the run starts, and music 105 plays on channel 1.
    game::SoundManager& sound = *game::SoundManager::Instance();
    // At 60 frames a second the idle wait takes 900 frames; the other 200 leave room for the
    // cover.
    ASSERT_TRUE(host.RunUntil([&] { return effect->musicState == 0; }, 15 * 60 + 200));
    EXPECT_TRUE(menu->sequenceShown());
    EXPECT_TRUE(effect->hasPlayed);
    EXPECT_EQ(sound.GetMusicChannelSoundId(1), TitleSequenceEffect::kMusicId);
    EXPECT_FLOAT_EQ(effect->elapsed, 0.0f) << "the wall clock has not moved";

    // The wall clock past the run's end: the cover, then the end fade under the timed gate.
    ClockAt(73.0);
    ASSERT_TRUE(host.RunUntil([&] { return menu->completedSequences() == 1; }, 120));
    ASSERT_TRUE(game::TimedGate::HasInstance());
    eng::Transform* slot = game::TimedGate::Instance()->Slot();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->childCount(), 1);
    EXPECT_FALSE(menu->sequenceShown());

    // No main scene runs at the title: the end fade runs its two seconds at once and hands the run back.
    ASSERT_TRUE(host.RunUntil([&] { return effect->waitTimer->IsSet(); }, 200));
    EXPECT_TRUE(LogHas("no main scene to change to state 14"));
    EXPECT_EQ(sound.GetMusicChannelSoundId(0), game::SoundManager::kTitleMusicId);
    host.RunFrames(2);
    EXPECT_EQ(slot->childCount(), 0);
    ASSERT_TRUE(host.RunUntil([&] { return game::UiFader::Instance()->IsTransparent(); }, 90));
    EXPECT_EQ(menu->state(), game::TitleMenu::kPressAnyKey);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TitleSequencePlayTest, AKeyDuringARunEndsItAtThePromptAndTheNextKeyOpensTheMenu) {
    game::TitleMenu* menu = BootToPrompt();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(
        host.RunUntil([&] { return Effect() != nullptr && Effect()->musicState == 0; }, 15 * 60 + 300));
    TitleSequenceEffect* effect = Effect();
    // Twenty seconds lies inside the run, so the sequence is still playing when the key arrives.
    ClockAt(20.0);
    ASSERT_TRUE(host.RunUntil([&] { return game::UiFader::Instance()->IsTransparent(); }, 90));
    const auto tap = [&] {
        // The tap is scheduled for the next frame, and the three frames run afterwards let the
        // menu react before the checks.
        eng::InputScript::Current().Tap(eng::KeyCode::Space, eng::Time::frameCount() + 1);
        Frames(3);
    };
    tap();
    EXPECT_EQ(menu->state(), game::TitleMenu::kPressAnyKey) << "the key ends the run, not the prompt";
    ASSERT_TRUE(host.RunUntil([&] { return !menu->sequenceShown() && effect->waitTimer->IsSet(); }, 120));
    // A run ended by a key is not counted as completed, unlike the one played through in the first
    // test.
    EXPECT_EQ(menu->completedSequences(), 0);
    EXPECT_EQ(game::SoundManager::Instance()->GetMusicChannelSoundId(0), game::SoundManager::kTitleMusicId);
    ASSERT_TRUE(host.RunUntil([&] { return game::UiFader::Instance()->IsTransparent(); }, 90));
    tap();
    EXPECT_EQ(menu->state(), game::TitleMenu::kMainMenu);
    Frames(2);
    EXPECT_FALSE(effect->waitTimer->IsSet()) << "away from the prompt the sequence does not wait to play";
}

}  // namespace
