/*
 * Drives the option list through its public calls and its cells' buttons, over a scroll view whose
 * cells are a reused pool. The fixture wires the view, opens the list for the first party member
 * and waits until the opening scroll has come to rest, so each test starts on index 0. Rules about
 * usable options and extra entries come from the service hub, which one test fills while the list
 * is open and then selects again to see the effect. Sounds and decides are recorded rather than
 * carried out.
 */
#include "game/menu/party/KindListScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/CharacterRecordRuleProvider.h"
#include "game/data/hooks/ExtraEntryRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindListView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace {

using game::KindCell;
using game::KindListScreen;

// The override does not call the base, so a test reads the ids in the order they were asked for
// and no sound is played.
class RecordingList : public KindListScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The option 51 is usable by everybody.
class UsableEmber final : public game::CharacterRecordRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The character is ignored, so the answer is the same for a null one.
    bool IsUsable(const game::OwnedCharacter*, std::int32_t id) const override { return id == 51; }
};

// Uses CreateUI, since the set-up casts the parts' transforms to RectTransform and a plain
// transform would give null there.
eng::GameObject* Part(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}

// Option 51 brings the sample's ability 14 as its extra entry.
class EmberEntry final : public game::ExtraEntryRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetExtraEntryId(std::int32_t kind) const override { return kind == 51 ? 14 : 0; }
};

// The option list on a view of three columns and two visible lines (a pool of 24 cells) over thirty
// options, of which the party holds 1 and 51; the sample's first member holds option 51.
class KindListScreenTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Options");
        list = root->AddComponent<RecordingList>();
        auto* view = root->AddComponent<game::KindListView>();
        eng::GameObject* scrollObject = Part(root, "Scroll");
        dynamic_cast<eng::RectTransform*>(scrollObject->transform())->set_sizeDelta({334.0f, 80.0f});
        auto* scrollRect = scrollObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = Part(scrollObject, "Viewport");
        dynamic_cast<eng::RectTransform*>(viewport->transform())->set_sizeDelta({300.0f, 80.0f});
        eng::GameObject* content = Part(viewport, "Content");
        auto* contentRect = dynamic_cast<eng::RectTransform*>(content->transform());
        scrollRect->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
        scrollRect->content = contentRect;
        auto* scroll = scrollObject->AddComponent<game::RecyclingListView>();
        scroll->scrollRect = scrollRect;
        scroll->content = contentRect;
        // The numbers fit each other: two lines of 40 fill the viewport's height of 80 and three
        // columns of 100 its width of 300. The pool of 24 makes 8 lines of cells, fewer than the
        // ten lines that thirty options take.
        scroll->rowCount = 2;
        scroll->columnCount = 3;
        scroll->rowPitch = 40;
        scroll->columnPitch = 100;
        scroll->poolSize = 24;
        for (int i = 0; i < 24; ++i) {
            eng::GameObject* cellObject = Part(content, "Cell");
            dynamic_cast<eng::RectTransform*>(cellObject->transform())->set_sizeDelta({90.0f, 30.0f});
            auto* cell = cellObject->AddComponent<KindCell>();
            eng::GameObject* labelObject = Part(cellObject, "Name");
            cell->nameLabel = labelObject->AddComponent<game::IconLabelView>();
            cell->nameLabel->label = labelObject->AddComponent<eng::Text>();
            cell->usableMark = Part(cellObject, "Usable");
            cell->heldMark = Part(cellObject, "Held");
            cell->button = cellObject->AddComponent<eng::Button>();
            cell->anchor = Part(cellObject, "Anchor");
            cell->alternateAnchor = Part(cellObject, "Alternate");
            scroll->rows.emplace_back(dynamic_cast<eng::RectTransform*>(cellObject->transform()));
        }
        view->scroll = scroll;
        view->description = Part(root, "Description")->AddComponent<eng::Text>();
        view->costCaption = Part(root, "CostCaption")->AddComponent<eng::Text>();
        view->costText = Part(root, "Cost")->AddComponent<eng::Text>();
        view->noDescriptionMark = Part(root, "NoDescription");
        view->upArrow = Part(root, "Up")->AddComponent<eng::Animator>();
        view->downArrow = Part(root, "Down")->AddComponent<eng::Animator>();
        list->view = view;
        eng::GameObject* cursorObject = Part(root, "Cursor");
        list->cursor = cursorObject->AddComponent<game::MenuCursor>();
        list->cursor->constraint = cursorObject->AddComponent<eng::PositionConstraint>();
        list->cursor->graphic = Part(cursorObject, "Graphic")->AddComponent<eng::Image>();
        view->cursorWatcher = Part(root, "CursorWatcher")->AddComponent<game::UiComponentRef>();
        // Setup runs once the view, cursor and watcher are wired; the decide action is set after
        // it and does nothing but count.
        list->Setup();
        list->decideAction = [this] { ++decided; };

        member = game::UserDataManager::Instance().Characters().front();
        member->SaveBlock().SavedIntB = 51;
        std::vector<std::int32_t> ids;
        // Index and id differ by one, except that index 2 holds option 51 instead of 3. So cell 0
        // is option 1, cell 1 is option 2 and cell 2 is option 51.
        for (std::int32_t id = 1; id <= 30; ++id)
            ids.push_back(id == 3 ? 51 : id);
        list->Open(member, game::UserDataManager::Instance().GetCharacters(true), {1, 51}, ids);
        // The list scrolls back to its top as it opens.
        ASSERT_TRUE(host.RunUntil([scroll] { return !scroll->isScrolling(); }, 120));
        list->Select(0);
    }

    KindCell* Cell(std::int32_t index) const { return list->CellAt(index); }
    bool Shown(const eng::GameObject* part) const { return part->activeSelf(); }
    // Reads the cursor's place from the first source of its constraint; null means the cursor
    // follows nothing.
    eng::Transform* CursorTarget() const {
        const auto* constraint = list->cursor->constraint.get();
        return constraint->sourceCount() > 0 ? constraint->GetSource(0).sourceTransform.get() : nullptr;
    }

    RecordingList* list = nullptr;
    std::shared_ptr<game::OwnedCharacter> member;
    int decided = 0;
};

TEST_F(KindListScreenTest, CellsNameOnlyPresentOptionsAndMarkUsableAndHeldOnes) {
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_FALSE(Cell(0)->nameLabel->label->text().empty()) << "the party holds option 1";
    EXPECT_TRUE(Cell(1)->nameLabel->label->text().empty()) << "option 2 is not held by the party";
    EXPECT_FALSE(Shown(Cell(2)->usableMark.get())) << "no rule provider: nothing usable";
    EXPECT_TRUE(Shown(Cell(2)->heldMark.get())) << "a member holds option 51";
    EXPECT_FALSE(Shown(Cell(0)->heldMark.get()));
    EXPECT_TRUE(Cell(0)->highlighted());

    // The list is already open without a provider. Select(2) follows so that the cells are read
    // after a selection made with the rule in place.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<UsableEmber>());
    list->Select(2);
    EXPECT_TRUE(Shown(Cell(2)->usableMark.get()));
    EXPECT_FALSE(Shown(Cell(0)->usableMark.get()));
    EXPECT_TRUE(Cell(2)->highlighted());
    EXPECT_FALSE(Cell(0)->highlighted());
    EXPECT_FALSE(Shown(list->view->costText->gameObject())) << "no extra entry: no cost";

    // The option's extra entry shows its cost; an option the party lacks shows none.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<EmberEntry>());
    // Index 2 is already selected, so choosing the same index again must still refresh the cost:
    // 51 now has entry 14 where it had none.
    list->Select(2);
    EXPECT_TRUE(Shown(list->view->costText->gameObject()));
    EXPECT_TRUE(Shown(list->view->costCaption->gameObject()));
    EXPECT_FALSE(list->view->costText->text().empty());
    // Index 1 is option 2, which is not among the held 1 and 51.
    list->Select(1);
    EXPECT_FALSE(Shown(list->view->costText->gameObject()));
    EXPECT_TRUE(Shown(list->view->noDescriptionMark.get()))
        << "an option the party lacks shows no description";
}

TEST_F(KindListScreenTest, HidingTheCursorsWatcherHidesTheCursor) {
    ASSERT_TRUE(list->cursor->IsGraphicShown());
    // Nothing is called on the list between the switch and the check, so the cursor has to follow
    // the watcher's object at once.
    list->view->cursorWatcher->gameObject()->SetActive(false);
    EXPECT_FALSE(list->cursor->IsGraphicShown());
    list->view->cursorWatcher->gameObject()->SetActive(true);
    EXPECT_TRUE(list->cursor->IsGraphicShown());
}

TEST_F(KindListScreenTest, AClickOnTheCursorsCellDecidesAndOnAnotherMovesTheCursor) {
    // The cursor stands on cell 0 after set-up, so the first click decides without a move sound.
    // The click on cell 4 moves with one sound and leaves the count at 1.
    Cell(0)->button->onClick.Invoke();
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(list->played.empty());
    Cell(4)->button->onClick.Invoke();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(list->index(), 4);
    EXPECT_EQ(list->played, std::vector<std::int32_t>{KindListScreen::kMoveSe});
    EXPECT_EQ(CursorTarget(), Cell(4)->anchor->transform());
}

TEST_F(KindListScreenTest, SelectingACellNotMadeYetScrollsItIntoBeingAndPlacesTheCursorInTheSameCall) {
    ASSERT_EQ(Cell(27), nullptr) << "far below the visible lines";
    EXPECT_TRUE(Shown(list->view->upArrow->gameObject()) || Shown(list->view->downArrow->gameObject()));
    // No frame is run after this call, so the scroll, the cell and the cursor's target must be
    // ready when it returns.
    list->Select(27);
    ASSERT_NE(Cell(27), nullptr);
    EXPECT_EQ(CursorTarget(), Cell(27)->anchor->transform());
    EXPECT_EQ(list->index(), 27);
    EXPECT_TRUE(Cell(27)->highlighted());
}

}  // namespace
