/*
 * Checks an OpeningSequence in two steps: Configure takes a frame count from a JSON text, and the
 * running frames then count up to it and call onFinished. A text with an unusable count leaves the
 * default of 60 and logs one warning naming the asset, so a bad file still gives a sequence that
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/managers/OpeningSequence.h"
#include "support/EngineTest.h"

namespace {

class OpeningSequenceTest : public EngineTest {
protected:
    game::OpeningSequence* Make() {
        return eng::GameObject::Create("Opening")->AddComponent<game::OpeningSequence>();
    }
};

struct ConfigureCase {
    const char* text;
    int frames;
    bool warns;
};

TEST_F(OpeningSequenceTest, ConfigureReadsTheFrameCountAndWarnsAboutATextItCannotUse) {
    const ConfigureCase cases[] = {
        {R"({"frames": 12})", 12, false},
        {R"({"frames": 0})", 0, false},
        {R"({})", 60, false},                      // no count: the default, as the format allows
        {R"({"frames": "12"})", 60, true},         // not a number
        {R"({"frames": -3})", 60, true},           // no negative length
        {R"({"frames": 1e12})", 60, true},         // not a whole number
        {R"({"frames": 99999999999})", 60, true},  // past what a frame counter holds
        {"not json", 60, true},
        {"[1, 2]", 60, true},
    };
    for (const ConfigureCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Warnings are counted per case, so those of earlier cases are cleared first.
        console().Clear();
        // A new sequence each time starts from the default; a reused one could show a count left
        // by the case before.
        game::OpeningSequence* sequence = Make();
        sequence->Configure(c.text, "opening/title_opening");
        EXPECT_EQ(sequence->frames, c.frames);
        EXPECT_EQ(console().Count(eng::LogType::Warning, "opening/title_opening"), c.warns ? 1u : 0u);
    }
}

TEST_F(OpeningSequenceTest, PlaysItsFramesThenCallsItsFinishOnce) {
    game::OpeningSequence* sequence = Make();
    sequence->Configure(R"({"frames": 3})", "opening/title_opening");
    int finished = 0;
    sequence->onFinished = [&finished] { ++finished; };
    Frames(2);
    EXPECT_FALSE(sequence->IsFinished());
    Frames(1);
    EXPECT_TRUE(sequence->IsFinished());
    // Frames past the end would raise the count to 2 or more if the finish were called again.
    Frames(3);
    EXPECT_EQ(finished, 1);
}

}  // namespace
