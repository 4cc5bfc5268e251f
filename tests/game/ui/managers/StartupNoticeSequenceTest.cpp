/*
 * Exercises a sequence that shows its notices one after another and calls onFinished at the end.
 * Each test adds its entries, calls Initialize, which sorts out the entries that may show, and
 * then runs frames until a condition holds. Durations are measured with the engine's clock and not
 * by counting frames. Skipping depends on the entry's own settings, on the time it has been held
 * and on its place among the shown entries, so those tests choose their entries with care.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/ui/managers/StartupNoticeSequence.h"
#include "support/EngineTest.h"

namespace {

using game::StartupNoticeEntry;
using game::StartupNoticeSequence;

class StartupNoticeSequenceTest : public EngineTest {
protected:
    StartupNoticeSequenceTest() {
        // The entries are filtered by the configured language, so it is fixed before any test
        // calls Initialize.
        game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::English));
        sequence = eng::GameObject::CreateUI("Notices")->AddComponent<StartupNoticeSequence>();
        // Counts the calls instead of setting a flag, so a sequence that finished twice would show
        // up as 2.
        sequence->onFinished = [this] { ++finished; };
    }
    // Entries play in the order they are added. The picture is a child object, so it can be hidden
    // while the entry's own object stays active. The tests add their entries before Initialize.
    StartupNoticeEntry* AddEntry(game::StartupNoticeData settings) {
        eng::GameObject* object = eng::GameObject::CreateUI("Notice");
        object->transform()->SetParent(sequence->transform(), false);
        auto* entry = object->AddComponent<StartupNoticeEntry>();
        entry->settings = std::move(settings);
        eng::GameObject* picture = eng::GameObject::CreateUI("Picture");
        picture->transform()->SetParent(object->transform(), false);
        entry->graphic = picture->AddComponent<eng::Image>();
        sequence->entries.emplace_back(entry);
        return entry;
    }
    // Either switch alone hides the picture, so both must be on. The alpha isn't looked at, so an
    // entry counts as shown from the start of its fade in.
    static bool Shown(const StartupNoticeEntry* entry) {
        return entry->graphic->gameObject()->activeSelf() && entry->graphic->enabled();
    }
    // Frames until the entry's graphic shows, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        // The condition is tested before each frame, so one that already holds runs no frame.
        // Reaching the limit isn't reported as a failure; the expectations after the call have to
        // catch it.
        while (!done() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    StartupNoticeSequence* sequence;
    int finished = 0;
};

TEST_F(StartupNoticeSequenceTest, EntriesOfAnotherLanguageOrGroupTwoAreHiddenButStillListed) {
    game::StartupNoticeData german;
    german.languages = {static_cast<std::int32_t>(game::LanguageId::German)};
    game::StartupNoticeData groupTwo;
    // Only the group rules this entry out, just as only the language rules out the German one, so
    // each filter is tested by itself.
    groupTwo.group = 2;
    game::StartupNoticeData english;
    english.languages = {static_cast<std::int32_t>(game::LanguageId::English)};
    StartupNoticeEntry* a = AddEntry(german);
    StartupNoticeEntry* b = AddEntry(groupTwo);
    StartupNoticeEntry* c = AddEntry(english);
    sequence->Initialize();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(sequence->entries.size(), 3u);
    EXPECT_EQ(sequence->ShownCount(), 1u);
    // Read as unsigned, -1 becomes the largest value of its type and so is not below two.
    EXPECT_FALSE(StartupNoticeSequence::IsGroupBelowTwo(-1));  // compared unsigned
}

TEST_F(StartupNoticeSequenceTest, ANonFadingEntryShowsForTheFadeTimeAndTheSequenceThenFinishes) {
    game::StartupNoticeData plain;
    plain.fades = false;
    StartupNoticeEntry* entry = AddEntry(plain);
    sequence->Initialize();
    EXPECT_FALSE(Shown(entry));
    FramesUntil([&] { return Shown(entry); });
    const float shownAt = eng::Time::time();
    FramesUntil([&] { return !Shown(entry); });
    // Showing and hiding both fall on frame boundaries, hence a tolerance of three frames around
    // the half second.
    EXPECT_NEAR(eng::Time::time() - shownAt, 0.5f, 3 * eng::Time::deltaTime());
    FramesUntil([&] { return finished > 0; }, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sequence->CurrentState(), 4);
}

TEST_F(StartupNoticeSequenceTest, ASkippableEntryIgnoresSkipsDuringItsFirstSecondAndEndsWithoutFadingOut) {
    game::StartupNoticeData skippable;
    skippable.isSkippable = true;
    skippable.holdSeconds = 5.0f;
    StartupNoticeEntry* first = AddEntry(skippable);
    // A second shown entry keeps the first from being the last one, where a skip would be refused.
    AddEntry(game::StartupNoticeData{});
    sequence->Initialize();
    FramesUntil([&] { return Shown(first); });  // the fade in starts
    // Full alpha marks the end of the fade in, and the hold is timed from there.
    FramesUntil([&] { return first->GetColor().a >= 1.0f; });
    const float holdStart = eng::Time::time();
    // Skipped every frame from the start of the hold: it only takes once the first second has passed.
    FramesUntil([&] {
        sequence->Skip();
        sequence->InvokeClickAction();
        return !Shown(first);
    });
    const float held = eng::Time::time() - holdStart;
    EXPECT_GT(held, 1.0f);
    EXPECT_LT(held, 1.2f);
    EXPECT_FLOAT_EQ(first->GetColor().a, 1.0f);  // no fade-out
    EXPECT_EQ(sequence->currentIndex, 1);
}

TEST_F(StartupNoticeSequenceTest, SkippingIsRefusedOnTheLastShownEntryUnlessAllowed) {
    game::StartupNoticeData skippable;
    skippable.isSkippable = true;
    skippable.holdSeconds = 3.0f;
    game::StartupNoticeData hidden;
    hidden.group = 2;
    AddEntry(skippable);
    AddEntry(hidden);  // counted in the entries, never shown
    sequence->Initialize();
    // Two frames let the sequence begin with its first entry before the skip is tried.
    Frames(2);
    ASSERT_EQ(sequence->currentIndex, 0);
    sequence->Skip();
    EXPECT_FALSE(sequence->skipRequested);  // index 0 is the last of the one shown entry
    sequence->allowSkipOnFinal = true;
    sequence->Skip();
    EXPECT_TRUE(sequence->skipRequested);
}

TEST_F(StartupNoticeSequenceTest, AnEmptyListFinishesAtOnce) {
    sequence->Initialize();
    FramesUntil([&] { return finished > 0; }, 5);
    EXPECT_EQ(finished, 1);
}

}  // namespace
