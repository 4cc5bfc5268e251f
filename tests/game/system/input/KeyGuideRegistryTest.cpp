/*
 * Checks when registered key guides are laid out again after a refresh. Shown guides are done at
 * once, hidden entries in a first batch of up to ten with the rest a frame later, and hidden bars
 * are left out. The guides used here merely count their layouts, and they sit on real engine
 * objects because the outcome depends on whether the object is active.
 */
#include "game/system/input/KeyGuideRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class KeyGuideRegistryCountingGuide : public game::KeyGuideTarget {
public:
    int layouts = 0;
    void RelayoutGuide() override { ++layouts; }
};

class KeyGuideRegistryTest : public EngineTest {
protected:
    KeyGuideRegistryTest() {
        registry = eng::GameObject::Create("Registry")->AddComponent<game::KeyGuideRegistry>();
    }

    std::vector<KeyGuideRegistryCountingGuide*> Guides(int n, bool shown) {
        std::vector<KeyGuideRegistryCountingGuide*> guides;
        for (int i = 0; i < n; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Guide");
            go->SetActive(shown);
            guides.push_back(go->AddComponent<KeyGuideRegistryCountingGuide>());
        }
        return guides;
    }

    static int Laid(const std::vector<KeyGuideRegistryCountingGuide*>& guides) {
        int n = 0;
        for (const KeyGuideRegistryCountingGuide* g : guides)
            n += g->layouts;
        return n;
    }

    game::KeyGuideRegistry* registry = nullptr;
};

TEST_F(KeyGuideRegistryTest, HiddenEntriesAreLaidOutTenNowAndTheRestOneFrameLater) {
    struct Case {
        int hidden;
        int firstFrame;
    };
    for (const Case c : {Case{12, 10}, Case{30, 10}, Case{4, 4}}) {
        SCOPED_TRACE(c.hidden);
        // The registry is shared by the three cases. Hidden guides left over from an earlier case
        // could use up part of the batch of ten.
        registry->ClearEntries();
        const std::vector<KeyGuideRegistryCountingGuide*> hidden = Guides(c.hidden, false);
        for (KeyGuideRegistryCountingGuide* g : hidden)
            registry->RegisterEntry(g);
        registry->Refresh();
        // With 12 hidden guides 10 are laid out now and 2 on the next frame. With 30 it is 10 and
        // then 20, so the second pass is not limited to ten.
        EXPECT_EQ(Laid(hidden), c.firstFrame);
        Frames(1);
        EXPECT_EQ(Laid(hidden), c.hidden);
        Frames(2);
        EXPECT_EQ(Laid(hidden), c.hidden) << "each once";
    }
}

TEST_F(KeyGuideRegistryTest, RefreshLaysOutShownGuidesAtOnceAndDropsDestroyedBars) {
    KeyGuideRegistryCountingGuide* entry = Guides(1, true)[0];
    std::vector<KeyGuideRegistryCountingGuide*> bars = Guides(3, true);
    bars[2]->gameObject()->SetActive(false);
    for (int i = 0; i < 2; ++i) {  // registering twice keeps one reference
        registry->RegisterEntry(entry);
        for (KeyGuideRegistryCountingGuide* bar : bars)
            registry->RegisterBar(bar);
    }
    ASSERT_EQ(registry->entries().size(), 1u);
    ASSERT_EQ(registry->bars().size(), 3u);
    eng::Object::Destroy(bars[1]->gameObject());
    Frames(1);

    registry->Refresh();
    EXPECT_EQ(entry->layouts, 1);
    EXPECT_EQ(bars[0]->layouts, 1);
    EXPECT_EQ(bars[2]->layouts, 0) << "a hidden bar is set again when it next shows";
    // The destroyed bar is gone from the list, while the hidden one stays registered even though
    // it was not laid out.
    EXPECT_EQ(registry->bars().size(), 2u);
}

}  // namespace
