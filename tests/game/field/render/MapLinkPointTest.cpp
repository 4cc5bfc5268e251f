/*
 * Checks how leaving a map through a link becomes a step in the map history, and how a toggle
 * greys its graphics. A link point joins a map id to an exit record, and yields a history entry
 * once it has a view whose settings were made from that record. The history stack keeps these
 * entries and turns them into text and back, while the history rule decides between pushing the
 * link used and popping the top entry. The toggle tests stand apart and follow one behaviour's
 * enabled state together with a dimmed look.
 */
#include "game/field/render/MapLinkPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/render/GraphicToggle.h"
#include "game/field/render/MapHistoryRule.h"
#include "game/field/render/MapHistoryStack.h"
#include "support/EngineTest.h"

namespace {

using game::MapHistoryStack;
using game::MapLinkPoint;

class MapLinkPointTest : public EngineTest {
protected:
    // An exit object of the given entity id and name.
    static std::shared_ptr<game::MapObjectDef> Exit(std::int32_t entityId, const std::string& name) {
        auto record = std::make_shared<game::MapObjectDef>(entityId);
        record->mapTextA = name;
        return record;
    }
    // The view of the record: an actor whose settings are made from it.
    static game::FieldActor* ViewOf(const game::MapObjectDef& record) {
        auto* view = eng::GameObject::Create("Exit")->AddComponent<game::FieldProxyActor>();
        // Without this call the actor is a view without settings, the case that the "Bare" object
        // covers below.
        view->SetEntityData(game::FieldObjectData::Create<game::FieldObjectData>(record));
        return view;
    }
};

TEST_F(MapLinkPointTest, APointWithASetUpViewPushesItsMapAndEntity) {
    const auto record = Exit(3, "east");
    MapLinkPoint point(12, record);
    point.SetView(ViewOf(*record));
    MapHistoryStack history;
    // An entry already on the stack shows that PushFrom adds on top, and gives the text a
    // separator to check.
    history.Push(40, 1);
    history.PushFrom(point);
    // The text runs from the oldest entry to the newest, each written as map id, dash, entity id,
    // with a slash between them. Map 12 left through entity 3 becomes "12-3" and stands last,
    // which is also what Peek returns.
    EXPECT_EQ(history.ToText(), "40-1/12-3");
    EXPECT_EQ(history.Peek()->historyMapId, 12);
    EXPECT_EQ(history.Peek()->historyEntityId, 3);

    history.FromText(history.ToText());
    // Index 0 is the oldest entry, "40-1", so index 1 is the link just pushed. Its key is checked
    // after the round trip through text, so parsing must fill it in too.
    EXPECT_EQ(history.GetAt(1)->entryKey, "12-3");
}

TEST_F(MapLinkPointTest, WithoutAViewOrItsSettingsThereIsNoEntryAndNothingIsPushed) {
    const auto record = Exit(3, "east");
    MapLinkPoint point(12, record);
    MapHistoryStack history;
    EXPECT_FALSE(point.ToHistoryEntry().has_value());
    // PushFrom accepts a point that has no entry and leaves the stack alone, so a caller need not
    // test for a view first. The count is checked once, after both attempts.
    history.PushFrom(point);

    auto* bare = eng::GameObject::Create("Bare")->AddComponent<game::FieldProxyActor>();
    point.SetView(bare);
    EXPECT_FALSE(point.ToHistoryEntry().has_value()) << "a view without settings";
    history.PushFrom(point);
    EXPECT_EQ(history.GetCount(), 0);
}

TEST_F(MapLinkPointTest, TheKeyIsTheObjectNameAndReleaseDestroysTheView) {
    const auto record = Exit(3, "east");
    MapLinkPoint point(12, record);
    game::FieldActor* view = ViewOf(*record);
    point.SetView(view);
    EXPECT_TRUE(point.HasKey("east"));
    EXPECT_FALSE(point.HasKey("west"));
    // An empty key does not match a point whose record has a name.
    EXPECT_FALSE(point.HasKey(""));

    point.Release();
    // The frame is run before looking for the object by name, so that its destruction has taken
    // effect by the time Find is called.
    host.RunFrames(1);
    EXPECT_EQ(point.GetView(), nullptr);
    EXPECT_EQ(point.GetEntityRecord(), nullptr);
    // The same key matched before the release. With the record gone there is no name left to
    // compare, so the answer turns false.
    EXPECT_FALSE(point.HasKey("east"));
    EXPECT_FALSE(point.ToHistoryEntry().has_value());
    EXPECT_EQ(eng::GameObject::Find("Exit"), nullptr) << "the view's object is destroyed";
}

using GraphicToggleTest = EngineTest;

TEST_F(GraphicToggleTest, TheGraphicsAreGreyWhileTheBehaviourIsOffOrDimmed) {
    eng::GameObject* root = eng::GameObject::Create("Button");
    auto* toggle = root->AddComponent<game::GraphicToggle>();
    toggle->behaviour = root->AddComponent<game::FieldProxyActor>();
    toggle->firstGraphic = eng::GameObject::Create("A")->AddComponent<eng::Image>();
    toggle->secondGraphic = eng::GameObject::Create("B")->AddComponent<eng::Image>();
    const eng::Color grey = game::GraphicToggle::DimmedColor();
    const eng::Color white = eng::Color::white();
    // The order of the rows matters, because one toggle goes through them all and each row starts
    // from the state the previous one left. "undim while disabled" relies on "disable" having run:
    // the behaviour is still off, so the graphics stay grey although dimming was switched off.
    const struct {
        const char* step;
        bool setEnabled;  // SetEnabled (value), else SetDimmed (value)
        bool value;
        bool behaviourOn;
        bool dimmed;
    } steps[] = {
        {"disable", true, false, false, true},
        {"undim while disabled", false, false, false, true},
        {"enable", true, true, true, false},
        {"dim while enabled", false, true, true, true},
        {"undim while enabled", false, false, true, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.setEnabled)
            toggle->SetEnabled(s.value);
        else
            toggle->SetDimmed(s.value);
        EXPECT_EQ(toggle->behaviour->enabled(), s.behaviourOn);
        EXPECT_EQ(toggle->IsDimmed(), s.dimmed);
        EXPECT_EQ(toggle->firstGraphic->color(), s.dimmed ? grey : white);
        EXPECT_EQ(toggle->secondGraphic->color(), s.dimmed ? grey : white);
    }
}

TEST_F(GraphicToggleTest, WithoutABehaviourTheLookFollowsTheValueGivenAndDimmingReadsAsDisabled) {
    // Neither a behaviour nor a second graphic is assigned, so both setters must cope with the
    // missing parts.
    auto* toggle = eng::GameObject::Create("Bare")->AddComponent<game::GraphicToggle>();
    toggle->firstGraphic = eng::GameObject::Create("A")->AddComponent<eng::Image>();
    toggle->SetEnabled(true);
    EXPECT_FALSE(toggle->IsDimmed());
    EXPECT_EQ(toggle->firstGraphic->color(), eng::Color::white());
    toggle->SetEnabled(false);
    EXPECT_TRUE(toggle->IsDimmed());
    // This leaves IsDimmed true, as a missing behaviour counts as one that is off.
    // SetEnabled(true) above still gave the normal look, because it goes by the value passed in.
    toggle->SetDimmed(false);
    EXPECT_TRUE(toggle->IsDimmed()) << "no behaviour reports enabled";
}

// The field's map-list rule: a move pushes the link used, a move back to the map of the top entry pops it,
// and a link without a view pushes nothing.
TEST_F(MapLinkPointTest, TheHistoryRulePushesTheLinkUsedAndGoingBackPopsIt) {
    // In the Apply calls below, the number after the history is the map being entered, and the one
    // before the link is the map being left.
    const auto roadEast = Exit(2, "east");
    MapLinkPoint road(2, roadEast);
    road.SetView(ViewOf(*roadEast));
    const auto shrineDown = Exit(7, "down");
    MapLinkPoint shrine(3, shrineDown);
    shrine.SetView(ViewOf(*shrineDown));
    MapHistoryStack history;

    game::MapHistoryRule::Apply(history, 3, 0, 2, road);
    EXPECT_EQ(history.ToText(), "2-2");
    game::MapHistoryRule::Apply(history, 5, 0, 3, shrine);
    EXPECT_EQ(history.ToText(), "2-2/3-7") << "on into a third map";
    // The top entry is "3-7" and the map entered is 3, so the entry is popped. The road link
    // passed along is not pushed in that case.
    game::MapHistoryRule::Apply(history, 3, 0, 5, road);
    EXPECT_EQ(history.ToText(), "2-2") << "back to map 3, the top entry's: popped";
    game::MapHistoryRule::Apply(history, 2, 0, 3, shrine);
    EXPECT_EQ(history.ToText(), "");

    // The stack is empty by now, so there is no top entry to go back to and the rule takes the
    // pushing path, where a link without a view has nothing to offer.
    MapLinkPoint bare(4, Exit(9, "west"));
    game::MapHistoryRule::Apply(history, 1, 0, 4, bare);
    EXPECT_EQ(history.GetCount(), 0) << "no view: nothing to push";
}

}  // namespace
