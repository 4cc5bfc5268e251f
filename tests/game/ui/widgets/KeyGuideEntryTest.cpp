/*
 * Covers the on-screen key guide from its parts up: the D-pad glyph, a pair of animations, and the
 * guide entry that turns a request's keys into icons, names and a separator. What an entry shows
 * depends on the device in use, so pad tests switch the device before they call Show. An entry in
 * the registry is laid out again when the device changes. The last test leaves the widgets aside
 * and follows each action's icon from glyph name to asset address.
 */
#include "game/ui/widgets/KeyGuideEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/KeyTables.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideFixture.h"

namespace {

using game::InputAction;
using game::KeyGuideEntry;
using game::MessageRequest;
using key_guide_test::FrameShown;
using key_guide_test::MakeDpad;
using key_guide_test::MakeEntry;
using key_guide_test::Shown;

class DpadGlyphViewTest : public EngineTest {};

TEST_F(DpadGlyphViewTest, ResetLeavesOnlyTheBaseAndOnlyDirectionsOneToFourLight) {
    game::DpadGlyphView* view = MakeDpad(eng::GameObject::CreateUI("Root"));
    // Keeps a direct reference to the parts component, which stays usable after the view's own
    // pointer to it is cleared below.
    game::DpadGlyphParts& p = *view->parts;
    // Two overlays are lit first, so that Reset has something to put out.
    view->ShowDirection(1, true);
    view->ShowDirection(4, true);
    view->Reset();
    EXPECT_TRUE(Shown(p.base.get()));
    for (eng::Image* overlay : {p.up.get(), p.down.get(), p.left.get(), p.right.get()})
        EXPECT_FALSE(Shown(overlay));

    // 0 and 5 lie just outside the valid range of 1 to 4, and -1 covers negative input. Each must
    // be ignored without lighting a neighbour.
    for (int ignored : {0, 5, -1}) {
        view->ShowDirection(ignored, true);
        for (eng::Image* overlay : {p.up.get(), p.down.get(), p.left.get(), p.right.get()})
            EXPECT_FALSE(Shown(overlay)) << ignored;
    }
    // Directions count from 1 in the order up, down, left, right, so direction 3 is found at index
    // 2, the left overlay.
    const eng::Image* byDirection[] = {p.up.get(), p.down.get(), p.left.get(), p.right.get()};
    for (int d = 1; d <= 4; ++d) {
        view->ShowDirection(d, true);
        EXPECT_TRUE(Shown(byDirection[d - 1])) << d;
        view->ShowDirection(d, false);
        EXPECT_FALSE(Shown(byDirection[d - 1])) << d;
    }

    view->parts = nullptr;  // without its parts the view does nothing
    view->Reset();
    view->ShowDirection(1, true);
    EXPECT_FALSE(Shown(p.up.get()));
}

TEST_F(DpadGlyphViewTest, APairPlaysUntilOneOfItsPartsEndsANonLoopingState) {
    eng::GameObject* root = eng::GameObject::CreateUI("Pair");
    auto* pair = root->AddComponent<game::AnimatedPairView>();
    pair->first = key_guide_test::Child(root, "A")->AddComponent<eng::Animator>();
    pair->second = key_guide_test::Child(root, "B")->AddComponent<eng::Animator>();
    pair->Hide();
    // Code that waits for IsPlaying to turn false must not hide the pair first, or the wait would
    // not end.
    EXPECT_TRUE(pair->IsPlaying()) << "an inactive animator never finishes";
    pair->Show();
    EXPECT_TRUE(Shown(pair->first.get()));
    // Makes an animator state by hand, so no clip has to run. A normalized time of 1 is the end of
    // the first pass.
    const auto at = [](float time, bool loop) {
        eng::AnimatorStateInfo info;
        info.normalizedTime = time;
        info.loop = loop;
        return info;
    };
    pair->first->SetCurrentStateInfo(0, at(0.5f, false));
    pair->second->SetCurrentStateInfo(0, at(0.9f, false));
    EXPECT_TRUE(pair->IsPlaying());
    // The first part is still at 0.5, so this end alone stops the pair.
    pair->second->SetCurrentStateInfo(0, at(1.0f, false));
    EXPECT_FALSE(pair->IsPlaying()) << "one part at its end is enough";
    // Time does not matter for a looping state: at 0.1 it already counts as finished, so a pair
    // with a looping part reports that it is not playing.
    pair->second->SetCurrentStateInfo(0, at(0.1f, true));
    EXPECT_FALSE(pair->IsPlaying()) << "a looping state counts as finished";
}

class KeyGuideEntryTest : public key_guide_test::KeyGuideFixture {
protected:
    MessageRequest Request(std::vector<const InputAction*> keys, int option = 0) {
        return MessageRequest("MENU_GUIDE", option, std::move(keys));
    }
};

TEST_F(KeyGuideEntryTest, KeyboardKeysShowIconsNamesAndOneSeparator) {
    // One expected layout per row. The frames list has a value for each of the three icon slots,
    // and the separator text is compared only where a separator is expected.
    struct Case {
        const char* name;
        std::vector<const InputAction*> keys;
        bool alternative;
        std::vector<bool> frames;
        bool separator;
        const char* separatorText;
    };
    // Keys whose names need no message table.
    const InputAction* a = &InputAction::Up;
    const InputAction* b = &InputAction::Down;
    const Case cases[] = {
        {"two keys", {a, b}, false, {true, true, false}, true, KeyGuideEntry::kDefaultSeparator},
        {"two keys, alternative",
         {a, b},
         true,
         {true, true, false},
         true,
         KeyGuideEntry::kAlternativeSeparator},
        {"one key", {a}, false, {true, false, false}, false, ""},
        {"a missing key ends the keys", {a, nullptr, b}, false, {true, false, false}, false, ""},
        {"no keys", {}, false, {false, false, false}, false, ""},
    };
    // A single entry serves all cases, so each Show must also undo the one before. The one-key
    // case follows two keys and has to hide the second frame and the separator again.
    KeyGuideEntry* entry = MakeEntry(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entry->Show(Request(c.keys), c.alternative);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(FrameShown(entry, i), c.frames[i]) << i;
            // The key is read only where a frame is expected, which keeps the shorter key lists
            // from being indexed past their end. In the case with a missing key, the key after the
            // gap is not moved up into slot 1.
            const std::string expected = c.frames[i] ? game::KeyTables::GetKeyLabel(*c.keys[i]) : "";
            EXPECT_EQ(entry->view->keyNames[i]->text(), expected) << i;
        }
        EXPECT_EQ(Shown(entry->view->separator.get()), c.separator);
        if (c.separator) {
            EXPECT_EQ(entry->view->separator->text(), c.separatorText);
        }
        EXPECT_FALSE(Shown(entry->dpadGlyph.get()));
    }
    EXPECT_FALSE(game::KeyTables::GetKeyLabel(*a).empty()) << "the keyboard keys have names";
}

TEST_F(KeyGuideEntryTest, OnThePadDirectionsLightTheOneDpadGlyph) {
    // The switch comes before the entry is shown, since Show lays the keys out for the device in
    // use at that moment.
    UseDevice(1);
    ASSERT_TRUE(KeyGuideEntry::IsGamepadActive());
    KeyGuideEntry* entry = MakeEntry(root);
    const game::DpadGlyphParts& dpad = *entry->dpadGlyph->parts;

    // Both directions share the one glyph, so neither key uses an icon slot, yet the separator
    // still shows because two keys were given.
    entry->Show(Request({&InputAction::Up, &InputAction::Down}), false);
    EXPECT_FALSE(FrameShown(entry, 0));
    EXPECT_FALSE(FrameShown(entry, 1));
    EXPECT_TRUE(Shown(entry->dpadGlyph.get()));
    EXPECT_TRUE(Shown(dpad.up.get()));
    EXPECT_TRUE(Shown(dpad.down.get()));
    EXPECT_FALSE(Shown(dpad.left.get()));
    EXPECT_TRUE(Shown(entry->view->separator.get()));
    EXPECT_EQ(entry->view->keyNames[0]->text(), "") << "no key names on the pad";

    entry->Show(Request({&InputAction::Decide, &InputAction::Cancel}, 1), true);  // the plain D-pad flag
    EXPECT_TRUE(Shown(entry->dpadGlyph.get()));
    EXPECT_TRUE(Shown(dpad.base.get()));
    // With option 1 the glyph stands for the D-pad as a whole, so the overlays lit by the previous
    // Show must go out. The two keys in the request get no icons and no separator.
    for (eng::Image* overlay : {dpad.up.get(), dpad.down.get(), dpad.left.get(), dpad.right.get()})
        EXPECT_FALSE(Shown(overlay));
    EXPECT_FALSE(FrameShown(entry, 0));
    EXPECT_FALSE(Shown(entry->view->separator.get()));
    EXPECT_TRUE(Shown(entry->view->mainLabel.get()));

    entry->Show(Request({&InputAction::Decide}), false);  // a face button shows its icon
    EXPECT_TRUE(FrameShown(entry, 0));
    // The glyph was visible after the last call, so Show has to hide it when no key needs it.
    EXPECT_FALSE(Shown(entry->dpadGlyph.get()));
}

TEST_F(KeyGuideEntryTest, SubTextShowsOnlyWhenGiven) {
    KeyGuideEntry* entry = MakeEntry(root);
    // An absent second text and an empty one are treated alike: both hide the sub label, so
    // callers need not tell them apart.
    for (const auto& [second, shown] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {std::nullopt, false}, {std::string(), false}, {std::string("MENU_SUB"), true}}) {
        entry->Show(MessageRequest::CreateWithSecondText("MENU_GUIDE", second, 0, {&InputAction::Decide}),
                    false);
        EXPECT_EQ(Shown(entry->view->subLabel.get()), shown);
    }
}

TEST_F(KeyGuideEntryTest, DeviceSwitchLaysRegisteredEntriesOutAgainWithTheDefaultSeparator) {
    UseDevice(1);
    KeyGuideEntry* entry = MakeEntry(root);
    // Starts on the pad with the alternative separator, so the refresh has to change the icons,
    // the names and the separator.
    entry->Show(Request({&InputAction::Up, &InputAction::Down}), true);
    EXPECT_FALSE(FrameShown(entry, 0));
    EXPECT_EQ(entry->view->separator->text(), KeyGuideEntry::kAlternativeSeparator);
    // Registered after Show, so the entry already holds a request for the refresh to lay out
    // again.
    registry->RegisterEntry(entry);

    UseDevice(0);  // the watcher sees the keyboard and refreshes every registered guide
    EXPECT_FALSE(entry->view->keyNames[0]->text().empty());
    EXPECT_EQ(entry->view->keyNames[0]->text(), game::KeyTables::GetKeyLabel(InputAction::Up));
    EXPECT_FALSE(Shown(entry->dpadGlyph.get()));
    // The alternative form belongs to the one Show call: a refresh does not carry it over, and the
    // entry falls back to the default separator.
    EXPECT_EQ(entry->view->separator->text(), KeyGuideEntry::kDefaultSeparator);
    EXPECT_TRUE(FrameShown(entry, 1));
}

TEST_F(KeyGuideEntryTest, HideBlanksTheItemAndRegistersOnlyWhenAsked) {
    KeyGuideEntry* entry = MakeEntry(root);
    // Fills the entry first, with the alternative separator, so the checks below show that Hide
    // really resets it.
    entry->Show(Request({&InputAction::Decide, &InputAction::Cancel}), true);
    entry->Hide(false);
    EXPECT_TRUE(registry->entries().empty());
    EXPECT_EQ(entry->textKey(), "");
    EXPECT_FALSE(FrameShown(entry, 0));
    EXPECT_FALSE(Shown(entry->view->separator.get()));
    EXPECT_EQ(entry->view->separator->text(), KeyGuideEntry::kDefaultSeparator);
    // Hide empties the item but leaves its main label object active, so visibility of the label
    // does not tell whether the entry is in use.
    EXPECT_TRUE(Shown(entry->view->mainLabel.get()));
    EXPECT_FALSE(Shown(entry->dpadGlyph.get()));

    entry->Hide(true);
    // The repeated call checks for duplicates: an entry already in the registry is not added
    // again.
    entry->Hide(true);
    EXPECT_EQ(registry->entries().size(), 1u);

    // The entry has three icons with indices 0 to 2, so 3 is the first index out of range and must
    // throw.
    EXPECT_THROW(entry->SetIconColor(eng::Color{}, 3), eng::ArgumentOutOfRangeException);
}

TEST_F(KeyGuideEntryTest, EveryActionHasAKeyIconOnEveryDevice) {
    // Has to run before the name map is fetched, because the lookups below read the sample's
    // tables.
    master_test::InstallRegistry(testing_support::SampleDataRoot());
    const game::NameMapTable& names = game::NameMapTable::Instance();
    for (int family : {0, 1, 2, 3, 4})
        for (const InputAction* action : InputAction::All()) {
            // The lookup has three steps: device family and action give a glyph name, the name map
            // turns it into a sprite name, and the registry gives that sprite's address. An empty
            // result at either of the last two steps would leave a key without its picture.
            const std::string glyph = game::KeyTables::GetGlyphName(family, *action, false);
            if (glyph.empty())
                continue;  // an action bound to nothing shows no icon
            const std::string name = names.GetName<eng::Sprite>(KeyGuideEntry::kKeyIconGroup, glyph);
            EXPECT_FALSE(name.empty()) << glyph;
            EXPECT_FALSE(
                game::ObjectRegistry::Instance().GetAddress(KeyGuideEntry::kKeyIconGroup, name).empty())
                << name;
        }
}

}  // namespace
