/*
 * Checks when the layout pass writes a text's preferred width into its rectangle. The fixture puts
 * a text and a fitter on one UI object; tests change the font size, the fit mode or the active and
 * enabled states, let frames run and read the width. At the starting size of 20 the two letters
 * give 2 x 0.5 x 20 = 20.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace eng {

namespace {

// Adds no behaviour; it gives the test a component on which to call StartCoroutine.
class FitterHost : public MonoBehaviour {};

class ContentSizeFitterTest : public EngineTest {
protected:
    ContentSizeFitterTest() {
        GameObject* object = GameObject::CreateUI("Preview");
        text = object->AddComponent<Text>();
        text->set_text("ab");
        text->set_fontSize(20);
        fitter = object->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        rect = text->rectTransform();
    }

    Text* text = nullptr;
    ContentSizeFitter* fitter = nullptr;
    RectTransform* rect = nullptr;
};

// A routine that sets each size and waits for the end of the frame reads the width of that size: the layout
// pass runs before the end-of-frame waits resume.
TEST_F(ContentSizeFitterTest, AnEndOfFrameWaitReadsTheWidthOfTheSizeJustSet) {
    std::vector<float> widths;
    auto* owner = GameObject::Create("Owner")->AddComponent<FitterHost>();
    // Everything is passed as a parameter because the coroutine keeps its parameters in its own
    // frame. Captures would live in the temporary lambda, which is gone before the routine
    // resumes.
    owner->StartCoroutine([](Text* t, RectTransform* r, std::vector<float>* seen) -> Routine {
        for (const int size : {20, 30, 40}) {
            t->set_fontSize(size);
            co_yield WaitForEndOfFrame{};
            seen->push_back(r->rect().width);
        }
    }(text, rect, &widths));
    Frames(3);
    // Two ASCII characters of 0.5 em each.
    EXPECT_EQ(widths, (std::vector<float>{20.0f, 30.0f, 40.0f}));
}

TEST_F(ContentSizeFitterTest, OnlyAPreferredFitOnAnActiveEnabledObjectChangesTheWidth) {
    // Read before a layout pass has run, so it is the width without any fitting; the checks
    // against it mean something only while it differs from 20.
    const float start = rect->rect().width;
    fitter->set_enabled(false);
    Frames(1);
    EXPECT_EQ(rect->rect().width, start) << "a disabled fitter is left out of the pass";
    fitter->set_enabled(true);
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    Frames(1);
    EXPECT_EQ(rect->rect().width, start) << "an unconstrained fit keeps the width";
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    text->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(rect->rect().width, start) << "an inactive object is left out of the pass";
    text->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(rect->rect().width, 20.0f);
    Object::Destroy(text->gameObject());
    Frames(2);  // a destroyed fitter leaves the pass without harm
}

}  // namespace

}  // namespace eng
