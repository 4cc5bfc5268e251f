/*
 * Checks that a set shows its elements of one type, hides the others and reports the first match
 * to an optional callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ElementSet.h"

namespace {

using game::ElementSet;

struct Shown : game::SetElement {
    void SetShown(bool value) override { shown = value; }
    // An int rather than a bool: -1 means never told, distinct from 0 for hidden and 1 for shown.
    int shown = -1;
};
struct MapObject : Shown {};
struct Door : MapObject {};
struct Window : Shown {};

TEST(ElementSetTest, ShowsExactlyTheElementsOfTheTypeAndReportsTheFirst) {
    Window window;
    Door door;
    MapObject object;
    ElementSet set;
    // The null entry must be skipped. The window comes first but does not match, so the door is
    // the first match.
    set.elements = {&window, nullptr, &door, &object};
    std::vector<game::SetElement*> told;
    set.onShown = [&told](game::SetElement* element) { told.push_back(element); };

    ElementSet::ShowOnlyType<MapObject>(set);
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(door.shown, 1) << "a derived type counts";
    EXPECT_EQ(object.shown, 1);

    struct Absent : game::SetElement {};
    ElementSet::ShowOnlyType<Absent>(set);
    EXPECT_EQ(door.shown, 0);
    EXPECT_EQ(told, (std::vector<game::SetElement*>{&door, nullptr})) << "none of the type: told null";

    set.onShown = nullptr;
    ElementSet::ShowOnlyType<Window>(set);  // without a callback the elements still change
    EXPECT_EQ(window.shown, 1);
}

}  // namespace
