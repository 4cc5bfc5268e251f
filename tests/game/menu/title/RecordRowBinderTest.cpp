// The record list's row binder: through the list view's binder each shown row's part binds its entry, and a
// row without the part is an error naming it.
#include "game/menu/title/RecordRowBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"

namespace record_row_binder_test {
namespace {

// Row part that keeps the name it was last given and answers false for an empty one, which lets a
// test tell the row's own answer from a fixed true.
class NameRow : public eng::MonoBehaviour {
public:
    std::string shown;
    bool Bind(const std::string& name) {
        shown = name;
        return !name.empty();
    }
    std::string TypeName() const override { return "record_row_binder_test::NameRow"; }
};

using Binder = game::title::RecordRowBinder<NameRow>;

class RecordRowBinderTest : public EngineTest {};

TEST_F(RecordRowBinderTest, EachShownRowBindsItsEntryAndAnswersWhatTheRowAnswers) {
    game::RecyclingListView* view = list_test::MakeList(4, 4, 1);
    // The parts must be on the rows before anything is bound, since a row without one raises an
    // error.
    for (const auto& row : view->rows)
        row->gameObject()->AddComponent<NameRow>();
    Frames(1);
    const std::vector<std::string> names{"Ada", "Brin", "Cole"};
    game::ListViewBinder::Bind<std::string>(view, names, Binder::Fill<std::string>());
    Frames(1);
    for (std::int32_t i = 0; i < 3; ++i) {
        eng::GameObject* row = view->GetRowById(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->GetComponent<NameRow>()->shown, names[static_cast<std::size_t>(i)]);
    }
    // Called without the list view, Bind hands back the part's result: true for "Dell", false for
    // the empty name.
    EXPECT_TRUE(Binder::Bind(std::string("Dell"), view->GetRowById(0)));
    EXPECT_FALSE(Binder::Bind(std::string(), view->GetRowById(0))) << "the row's own answer";

    eng::GameObject* bare = eng::GameObject::CreateUI("BareRow");
    try {
        Binder::Bind(std::string("Ada"), bare);
        // Reached only when Bind does not throw; without it a silent return would pass the test.
        ADD_FAILURE() << "a row without its part binds nothing";
    } catch (const eng::NullReferenceException& error) {
        // The message must contain the object's name, so that the faulty row can be found from the
        // error alone.
        EXPECT_NE(std::string(error.what()).find("BareRow"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace record_row_binder_test
