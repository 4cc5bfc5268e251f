// The pointer-driven field menu in the running game, on a touch device (`pointer_menu_tonic.txt`) and by the
// mouse on a desktop (`pointer_menu_mouse.txt`), each played with its play-with options: the menu key opens
// the menu frame over the field, and the pointer alone opens the item page, decides the Herb Tonic, picks the
// first member in the use panel, and leaves through the back button. On the touch device a second play
// (`pointer_menu_ring.txt`) decides the spare Copper Ring and shows its equipment detail; on the desktop a
// third (`pointer_menu_keepsakes.txt`) opens the keepsakes' record pick list and selects one, and a fourth
// (`pointer_menu_members.txt`) opens the member page, steps through the members with its arrows and opens the
// member detail page and the item use screen from it; a fifth (`pointer_menu_rename.txt`) renames the first
// member on the rename screen the member page opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/EntryListController.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/FieldMenuController.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemHeaderPanel.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/ItemMenuController.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/items/PointerSaveFlow.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/RecordPickList.h"
#include "game/menu/items/ScreenOverlay.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/party/CategoryListPanel.h"
#include "game/menu/party/CategoryTabRow.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/CharacterStatusView.h"
#include "game/menu/party/EntryListPanel.h"
#include "game/menu/party/MemberCategoryPage.h"
#include "game/menu/party/MemberCategoryScreen.h"
#include "game/menu/party/MemberDetailScreen.h"
#include "game/menu/party/MemberDetailView.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyMemberStatusScreen.h"
#include "game/menu/party/RenameRow.h"
#include "game/menu/party/RenameRowView.h"
#include "game/menu/party/RenameScreen.h"
#include "game/menu/party/RenameScreenView.h"
#include "game/menu/party/SlotEntryListPanel.h"
#include "game/menu/party/StatusHeaderPanel.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/menu/save/ItemUseScreen.h"
#include "game/menu/save/ItemUseScreenView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/ItemRowRecord.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/LabelValueRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "support/EngineTest.h"

namespace {

using game::items::EntryListController;
using game::items::ItemMenuController;
using game::items::RecordPickList;

class PointerMenuPlayBase : public EngineTest {
protected:
    void SetUp() override { lines.Attach(console()); }
    // The environment settings of the script's play-with line hold for this test only: a later test of the
    // process (one that plays without the developer switch) must not find them set.
    void TearDown() override { play_script::Clear(script); }
    bool Logged(const std::string& text) const { return lines.Contains(text); }
    std::string Log() const { return lines.All(); }
    void RunTo(std::int64_t frame) {
        host.RunUntil([frame] { return eng::Time::frameCount() >= frame; }, 2000);
    }
    // Sets the host's options of the play's script, merges its input and boots the sample.
    void BootPlaying(const std::string& name) {
        script = play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input" / name);
        play_script::Apply(script);
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(script.text, script.options.frames, warnings));
        EXPECT_TRUE(warnings.empty());
        boot_test::Boot(host);
    }

    boot_test::ConsoleLines lines;
    play_script::PlayScript script;
};

// The same play by fingers on a touch device and by mouse clicks on a desktop with the pointer-driven
// interface.
class PointerMenuTonicPlayTest : public PointerMenuPlayBase,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(PointerMenuTonicPlayTest, ThePointerOpensTheItemPageDecidesTheTonicPicksAMemberAndLeaves) {
    BootPlaying(GetParam());

    RunTo(990);
    ASSERT_TRUE(Logged("Menu: opened (1)")) << Log();
    // The event panel's save dialog, loaded with the interface scene, is the pointer form: its title and its
    // back button's label set up for the first opening.
    ASSERT_TRUE(game::EventPanelManager::HasInstance());
    auto* saveFlow = dynamic_cast<game::PointerSaveFlow*>(game::EventPanelManager::Instance()->view());
    ASSERT_NE(saveFlow, nullptr) << "the pointer-driven interface's save dialog is the pointer form";
    ASSERT_NE(saveFlow->parts.get(), nullptr);
    EXPECT_FALSE(saveFlow->parts->titleLabel->text().empty());
    EXPECT_FALSE(saveFlow->parts->backButton->label->text().empty());
    // The overlay's guide is the pointer-driven frame, not the key-driven one.
    ASSERT_TRUE(game::MenuOverlayController::HasInstance());
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr) << "the pointer-driven interface's menu is the pointer-driven frame";
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(frame->currentKind(), game::items::MenuFrame::kDefaultKind);

    RunTo(1020);
    EXPECT_EQ(frame->currentKind(), 1) << "the pointer on Items opened the item page";
    auto* page = dynamic_cast<ItemMenuController*>(frame->PageOf(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);

    // The use list's key guide: the second panel's looks B then C (leaf A2), the third's E then F, nothing of
    // the first; the screen overlay is laid out with its blocker hidden until an option list opens.
    ASSERT_NE(page->commandBar.get(), nullptr);
    const auto& guides = page->commandBar->guidePanels;
    ASSERT_EQ(guides.size(), 3u);
    EXPECT_FALSE(guides[0]->view->root->activeSelf());
    EXPECT_TRUE(guides[1]->view->leafA2->activeSelf());
    EXPECT_FALSE(guides[1]->view->branchA->activeSelf());
    EXPECT_TRUE(guides[2]->view->branchB->activeSelf());
    EXPECT_TRUE(guides[2]->view->branchB2->activeSelf());
    ASSERT_NE(page->commandBar->overlay.get(), nullptr);
    EXPECT_TRUE(page->commandBar->overlay->root->activeSelf());
    EXPECT_FALSE(page->commandBar->overlay->inner->gameObject()->activeSelf());

    RunTo(1060);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseOnMembers) << "the tonic's row decided it";
    ASSERT_NE(page->targetPanel.get(), nullptr);
    EXPECT_EQ(page->targetPanel->rows().size(), 4u) << "a row per party slot";

    RunTo(1220);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList) << "back returned to the list";
    EXPECT_TRUE(frame->isOpen());
    RunTo(1300);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_FALSE(frame->isOpen());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// Two fingers on the ring's row (the first moves the cursor there) open its equipment detail, the back button
// returns to the list.
TEST_F(PointerMenuPlayBase, AFingerOnTheSpareRingOpensItsEquipmentDetailWithTheMembersWhoMayWearIt) {
    BootPlaying("pointer_menu_ring.txt");

    RunTo(1020);
    ASSERT_TRUE(Logged("Menu: opened (1)")) << Log();
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    game::items::MenuFrame* frame = controller->frame.get();
    auto* page = dynamic_cast<ItemMenuController*>(frame->PageOf(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList);

    ASSERT_EQ(page->itemList->rows().size(), 3u)
        << "the Herb Tonic, the Copper Ring and the spare Bronze Sword";
    RunTo(1060);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList) << "the first finger moved the cursor";
    EXPECT_EQ(page->itemList->cursorIndex(), 1);
    RunTo(1100);
    EXPECT_EQ(page->mode(), ItemMenuController::kEquipmentDetail) << "the second finger decided the ring";
    game::items::EquipDetailPanel* detail = page->equipDetail.get();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->gameObject()->activeInHierarchy());
    // The header shows the ring's row and description; one page holds a card per party member, and each of
    // them may wear the ring.
    ASSERT_NE(detail->header->row.get(), nullptr);
    EXPECT_EQ(detail->header->row->data()->masterId, 16);
    EXPECT_FALSE(detail->header->caption->text().empty());
    ASSERT_EQ(detail->pageCount(), 1);
    ASSERT_EQ(detail->pages().size(), 1u);
    const auto& cards = detail->pages().front()->cards();
    ASSERT_EQ(cards.size(), 4u);
    std::vector<std::string> names;
    for (const auto& card : cards) {
        names.push_back(card->nameText->text());
        EXPECT_FLOAT_EQ(card->face->color().r, 1.0f)
            << card->nameText->text() << " may wear it: a white face";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Brann", "Cela", "Dorn"}));

    RunTo(1220);
    EXPECT_EQ(page->mode(), ItemMenuController::kUseList) << "back returned to the list";
    EXPECT_FALSE(detail->gameObject()->activeInHierarchy());
    RunTo(1300);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// The message of the key in the loaded tables.
std::string MessageText(const std::string& key) {
    return game::MessageTable::Instance()->Get(key, true);
}

bool CursorOnRow(const RecordPickList& list, std::size_t row) {
    return list.cursor->transform()->parent() == list.rows()[row]->cursorAnchor->transform();
}

std::vector<bool> RowHighlights(const RecordPickList& list) {
    std::vector<bool> on;
    for (std::size_t i = 0; i < list.shownCount(); ++i)
        on.push_back(list.rows()[i]->IsHighlighted());
    return on;
}

// The developer menu's Inventory page gives the party both keepsakes, the field menu's last command opens
// their record pick list, a click on the second row selects it, and the back button closes the menu.
// The menu's set-up in the running game makes its three side pages: named by the sample's menu, set up with
// the frame under its page parent and hidden, while the frame's own pages stay as they are.
TEST_F(PointerMenuPlayBase, TheMenuSetUpMakesItsThreeSidePagesHiddenUnderTheFramesPageParent) {
    BootPlaying("pointer_menu_keepsakes.txt");

    RunTo(1300);
    ASSERT_TRUE(game::MenuOverlayController::HasInstance());
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->IsReady());
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(controller->sidePageKeys[0], controller->sidePageKeys[1])
        << "the first two are of one page type";
    EXPECT_NE(controller->sidePageKeys[1], controller->sidePageKeys[2]);
    for (std::size_t i = 0; i < game::items::FieldMenuController::kSidePageCount; ++i) {
        auto* page = dynamic_cast<game::items::MenuPageLayer*>(controller->sidePage(i));
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(page->frame(), frame) << i;
        EXPECT_EQ(page->gameObject()->transform()->parent(), frame->pageParent()->transform()) << i;
        EXPECT_FALSE(page->gameObject()->activeSelf()) << i;
    }
    EXPECT_NE(controller->sidePage(0), controller->sidePage(1)) << "each side page is its own copy";
    EXPECT_FALSE(Logged("side page")) << Log();
}

TEST_F(PointerMenuPlayBase, TheLastCommandListsTheKeepsakesAndAClickSelectsOne) {
    BootPlaying("pointer_menu_keepsakes.txt");

    RunTo(1300);
    EXPECT_EQ(game::UserDataManager::Instance().IntListB(), (std::vector<std::int32_t>{61, 62}))
        << "the Inventory page added both keepsakes";
    ASSERT_TRUE(game::MenuOverlayController::HasInstance());
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isOpen());
    ASSERT_FALSE(frame->menuLayout().empty());
    EXPECT_EQ(frame->menuLayout().back().kind, game::items::MenuFrame::kCollectionKind);

    RunTo(1340);
    EXPECT_EQ(frame->currentKind(), game::items::MenuFrame::kCollectionKind) << "the click opened the list";
    auto* page = dynamic_cast<EntryListController*>(frame->PageOf(game::items::MenuFrame::kCollectionKind));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrentState(), EntryListController::kOpen);
    const RecordPickList& list = *page->list;
    ASSERT_EQ(list.shownCount(), 2u);
    EXPECT_EQ(list.rows()[0]->entryId(), 61);
    EXPECT_EQ(list.rows()[0]->label->text(), MessageText("keepsake.river_stone"));
    EXPECT_EQ(list.rows()[1]->label->text(), MessageText("keepsake.pressed_leaf"));
    EXPECT_FALSE(list.rows()[2]->gameObject()->activeSelf());
    EXPECT_TRUE(list.cursor->gameObject()->activeSelf());
    EXPECT_TRUE(CursorOnRow(list, 0));
    EXPECT_EQ(RowHighlights(list), (std::vector<bool>{true, false}));
    EXPECT_EQ(list.description->text(), MessageText("keepsake.river_stone.detail"));
    EXPECT_FALSE(list.description->text().empty());

    RunTo(1380);
    EXPECT_TRUE(CursorOnRow(list, 1)) << "the click on the second row moved the cursor";
    EXPECT_EQ(RowHighlights(list), (std::vector<bool>{false, true}));
    EXPECT_EQ(list.description->text(), MessageText("keepsake.pressed_leaf.detail"));
    EXPECT_EQ(list.rememberedIndex(), 1);

    RunTo(1480);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_FALSE(frame->isOpen());
    EXPECT_EQ(page->CurrentState(), EntryListController::kClosed);
    EXPECT_EQ(game::UserDataManager::Instance().IntListB(), (std::vector<std::int32_t>{61, 62}));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
}

// The member command opens the member page on the first member (its name in the status header, its category
// tabs in the column); the next arrow steps to the second member and the previous arrow back, each step
// redrawing the header. The details button opens the member detail page over it (the page's parts hidden) on
// the shown member; its next arrow steps to the second member, and back closes it and shows the page on that
// member. The items button opens the item use screen, listing the owned items with the Herb Tonic first; two
// clicks on its row select and choose it, which asks in the confirmation popup; a click on its Yes shows the
// party on the target side, and two clicks on the second member select and pick her. Nobody is hurt, so the
// screen refuses the tonic: the target side stays and the count is kept. The back button closes the item use
// screen and shows the page again on the same member, a second time closes the menu.
TEST_F(PointerMenuPlayBase,
       TheMemberCommandOpensTheMemberPageWhoseArrowsStepTheMembersAndItemsOpenTheItemUse) {
    BootPlaying("pointer_menu_members.txt");

    RunTo(990);
    ASSERT_TRUE(Logged("Menu: opened (1)")) << Log();
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    auto* page = dynamic_cast<game::MemberCategoryPage*>(frame->PageOf(game::MemberCategoryPage::kKind));
    ASSERT_NE(page, nullptr) << "the member command's page is the member category page";
    ASSERT_NE(page->screen.get(), nullptr);
    game::MemberCategoryScreen& screen = *page->screen;
    EXPECT_FALSE(page->isOpen());
    const game::UserDataManager& store = game::UserDataManager::Instance();
    const auto first = store.GetPartyCharacterAt(0);
    const auto second = store.GetPartyCharacterAt(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto shownName = [&screen] { return screen.header->view->nameText->text(); };
    // The captions of the shown tab rows, in order.
    const auto tabCaptions = [&screen] {
        std::vector<std::string> captions;
        for (const auto& row : screen.tabView->tabRows)
            if (row->gameObject()->activeSelf())
                captions.push_back(row->caption.text->text());
        return captions;
    };

    RunTo(1030);
    EXPECT_EQ(frame->currentKind(), game::MemberCategoryPage::kKind)
        << "the click on Members opened the page";
    EXPECT_TRUE(page->isOpen());
    EXPECT_EQ(frame->GroupOf(game::MemberCategoryPage::kKind)->index(), 1u)
        << "the page took the focus from the shared first layer";
    EXPECT_TRUE(screen.state() == game::MemberCategoryScreen::kList ||
                screen.state() == game::MemberCategoryScreen::kExtra)
        << screen.state();
    EXPECT_EQ(screen.memberPosition, 0);
    EXPECT_EQ(shownName(), first->GetName());
    EXPECT_FALSE(screen.tabs().empty()) << "the first member's categories are tabs";
    EXPECT_EQ(tabCaptions().size(), screen.tabs().size());
    EXPECT_TRUE(screen.nextButton->gameObject()->activeInHierarchy());

    RunTo(1070);
    EXPECT_EQ(screen.memberPosition, 1) << "the next arrow stepped to the second member";
    EXPECT_EQ(shownName(), second->GetName());
    EXPECT_NE(shownName(), first->GetName());

    RunTo(1110);
    EXPECT_EQ(screen.memberPosition, 0) << "the previous arrow stepped back";
    EXPECT_EQ(shownName(), first->GetName());
    EXPECT_TRUE(frame->isOpen());
    EXPECT_FALSE(page->IsMemberPageOpen());

    RunTo(1130);
    ASSERT_NE(page->detail.get(), nullptr);
    game::MemberDetailScreen& detail = *page->detail;
    EXPECT_TRUE(page->IsDetailOpen()) << "the details button opened the member detail page";
    EXPECT_FALSE(page->body->activeSelf()) << "the page's parts are hidden under the detail page";
    EXPECT_EQ(detail.CurrentState(), 1);
    EXPECT_EQ(detail.memberValue(), 0) << "on the member the page showed";
    const auto detailName = [&detail] { return detail.statusPanel->view->nameText->text(); };
    EXPECT_EQ(detailName(), first->GetName());

    RunTo(1160);
    EXPECT_EQ(detail.memberValue(), 1) << "the detail page's next arrow stepped to the second member";
    EXPECT_EQ(detailName(), second->GetName());

    RunTo(1190);
    EXPECT_FALSE(page->IsDetailOpen()) << "back closed the detail page";
    EXPECT_FALSE(detail.gameObject()->activeSelf());
    EXPECT_TRUE(page->body->activeSelf());
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(screen.memberPosition, 1) << "the page shows the member the detail page stepped to";
    EXPECT_EQ(shownName(), second->GetName());

    RunTo(1230);
    ASSERT_NE(page->itemUse.get(), nullptr);
    game::ItemUseScreen& itemUse = *page->itemUse;
    constexpr std::int32_t kHerbTonicId = 1;
    EXPECT_TRUE(page->IsMemberPageOpen()) << "the items button opened the item use screen";
    EXPECT_TRUE(itemUse.gameObject()->activeSelf());
    EXPECT_FALSE(page->body->activeSelf()) << "the page's parts are hidden under the item use screen";
    EXPECT_EQ(itemUse.CurrentState(), 2) << "the item list";
    ASSERT_NE(itemUse.view.get(), nullptr);
    const game::RecyclingListView& items = *itemUse.view->itemList;
    ASSERT_FALSE(items.rows.empty());
    auto* firstRow = items.rows[0]->GetComponent<game::items::ItemListRow>();
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->view->label->label->text(), MessageText("item.herb_tonic"));
    EXPECT_EQ(itemUse.popup(), nullptr);

    RunTo(1300);
    ASSERT_TRUE(itemUse.chosenItem().has_value());
    EXPECT_EQ(itemUse.chosenItem()->masterId, kHerbTonicId);
    EXPECT_EQ(itemUse.CurrentState(), 8) << "the second click on the tonic's row asks to use it";
    EXPECT_NE(itemUse.popup(), nullptr);

    const auto ownedTonics = [] {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetItemId() == kHerbTonicId)
                return item->GetCount();
        return 0;
    };
    const std::int32_t tonics = ownedTonics();

    RunTo(1340);
    EXPECT_EQ(itemUse.popup(), nullptr) << "the click on Yes answered the popup";
    EXPECT_TRUE(itemUse.targetMode());
    EXPECT_EQ(itemUse.CurrentState(), 3) << "the target side";
    ASSERT_NE(itemUse.targetCursor(), nullptr);
    EXPECT_EQ(itemUse.targetCursor()->Index(), 0) << "on the first member";

    RunTo(1400);
    EXPECT_EQ(itemUse.targetCursor()->Index(), 1) << "the click on the second member's row selected her";
    EXPECT_EQ(itemUse.CurrentState(), 3);
    // Everybody's health is full after New Game: the tonic would do nothing to any member.
    for (const auto& member : store.GetPartyCharacters())
        if (member != nullptr)
            EXPECT_FALSE(game::PartyRules::IsUsableOn(kHerbTonicId, member->GetId())) << member->GetName();

    RunTo(1460);
    EXPECT_EQ(itemUse.CurrentState(), 3) << "the second click picked her and the screen refused the tonic";
    EXPECT_TRUE(itemUse.targetMode());
    EXPECT_EQ(itemUse.targetCursor()->Index(), 1);
    EXPECT_TRUE(itemUse.IsOpen());
    EXPECT_GT(tonics, 0);
    EXPECT_EQ(ownedTonics(), tonics) << "nothing used";

    RunTo(1500);
    EXPECT_FALSE(page->IsMemberPageOpen()) << "back closed the item use screen";
    EXPECT_FALSE(itemUse.gameObject()->activeSelf());
    EXPECT_EQ(itemUse.popup(), nullptr);
    EXPECT_TRUE(page->body->activeSelf());
    EXPECT_TRUE(page->isOpen());
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(screen.memberPosition, 1);
    EXPECT_EQ(shownName(), second->GetName());

    RunTo(1560);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_FALSE(frame->isOpen());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    EXPECT_FALSE(Logged("MemberCategoryPage:")) << Log();
    EXPECT_FALSE(Logged("MemberCategoryScreen:")) << Log();
}

// The rename button opens the rename screen over the member page (its parts hidden) with one row per party
// member, the first (Ada) selected; a click on Brann's row only selects him, a second click opens the name
// panel, a part the prefab factory makes, at his name; its suggestion button writes his name group's first
// suggestion and its decide button stores it in the user data, closing the panel and naming him so on his
// row. The screen's back brings the member page back on Ada; its next arrow shows Brann by the new name, and
// the status button opens the member status page on him, its key guide (close, back) in the member page's
// strip; its next key steps on, its previous and next buttons step back and on again; the menu's back
// closes the status page (the member page on the member it stepped to), then the menu.
TEST_F(PointerMenuPlayBase, TheRenameScreenStoresASuggestedNameAndTheStatusPageStepsTheMembers) {
    BootPlaying("pointer_menu_rename.txt");

    RunTo(990);
    ASSERT_TRUE(Logged("Menu: opened (1)")) << Log();
    ASSERT_TRUE(game::PrefabFactory::HasInstance());
    EXPECT_EQ(
        game::PrefabFactory::Instance()->registry().count(std::type_index(typeid(game::NameEntryPopup))), 1u)
        << "the name panel is a part of the prefab factory";
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    game::items::MenuFrame* frame = controller->frame.get();
    ASSERT_NE(frame, nullptr);
    auto* page = dynamic_cast<game::MemberCategoryPage*>(frame->PageOf(game::MemberCategoryPage::kKind));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->rename.get(), nullptr);
    game::RenameScreen& rename = *page->rename;
    const game::UserDataManager& store = game::UserDataManager::Instance();
    const auto first = store.GetPartyCharacterAt(0);
    const auto second = store.GetPartyCharacterAt(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::int32_t brannId = second->GetId();
    EXPECT_EQ(second->GetName(), MessageText("chara.brann"));
    const auto storedName = [&store, brannId] {
        for (const auto& held : store.GetCharacters(false))
            if (held != nullptr && held->GetId() == brannId)
                return held->GetName();
        return std::string();
    };

    RunTo(1030);
    EXPECT_TRUE(page->isOpen());
    EXPECT_FALSE(rename.IsOpen());
    EXPECT_FALSE(rename.gameObject()->activeSelf());

    RunTo(1070);
    EXPECT_TRUE(page->IsRenameOpen()) << "the rename button opened the rename screen";
    EXPECT_FALSE(page->body->activeSelf()) << "the page's parts are hidden under the rename screen";
    EXPECT_EQ(rename.CurrentState(), 1) << "choosing a member";
    ASSERT_GE(rename.rows.size(), 3u);
    EXPECT_EQ(rename.rows[0]->view->nameText->text(), first->GetName());
    EXPECT_EQ(rename.rows[1]->view->nameText->text(), "Brann");
    ASSERT_NE(rename.selected(), nullptr);
    EXPECT_EQ(rename.selected()->GetId(), first->GetId());
    EXPECT_EQ(rename.view->nameText->text(), first->GetName());

    RunTo(1100);
    ASSERT_NE(rename.selected(), nullptr);
    EXPECT_EQ(rename.selected()->GetId(), brannId) << "the click on Brann's row selected him";
    EXPECT_EQ(rename.CurrentState(), 1) << "and only selected him";
    EXPECT_EQ(rename.view->nameText->text(), "Brann");
    EXPECT_EQ(rename.namePanel(), nullptr);

    RunTo(1130);
    EXPECT_EQ(rename.CurrentState(), 2) << "the click on the selected row opened the name panel";
    ASSERT_NE(rename.namePanel(), nullptr);
    EXPECT_TRUE(rename.namePanel()->IsOpen());
    EXPECT_EQ(rename.namePanel()->GetInputText(), "Brann");

    RunTo(1160);
    ASSERT_NE(rename.namePanel(), nullptr);
    EXPECT_EQ(rename.namePanel()->GetInputText(), "Bram") << "his name group's first suggestion";
    EXPECT_EQ(storedName(), "Brann") << "a suggestion alone stores nothing";

    RunTo(1190);
    EXPECT_EQ(rename.namePanel(), nullptr) << "the decide closed the panel";
    EXPECT_EQ(rename.CurrentState(), 1);
    EXPECT_EQ(storedName(), "Bram") << "the decided name is stored in the user data";
    EXPECT_EQ(rename.rows[1]->view->nameText->text(), "Bram");
    EXPECT_EQ(rename.view->nameText->text(), "Bram");

    RunTo(1220);
    EXPECT_FALSE(page->IsRenameOpen()) << "back closed the rename screen";
    EXPECT_FALSE(rename.gameObject()->activeSelf());
    EXPECT_TRUE(page->body->activeSelf());
    EXPECT_TRUE(frame->isOpen());
    ASSERT_NE(page->screen.get(), nullptr);
    const auto shownName = [page] { return page->screen->header->view->nameText->text(); };
    EXPECT_EQ(shownName(), first->GetName());

    RunTo(1250);
    EXPECT_EQ(page->screen->memberPosition, 1);
    EXPECT_EQ(shownName(), "Bram") << "the page names him by the new name";

    RunTo(1280);
    ASSERT_NE(page->status.get(), nullptr);
    game::PartyMemberStatusScreen& status = *page->status;
    EXPECT_TRUE(page->IsStatusOpen()) << "the status button opened the member status page";
    EXPECT_FALSE(page->body->activeSelf());
    EXPECT_TRUE(status.gameObject()->activeSelf());
    EXPECT_EQ(status.CurrentState(), 1);
    EXPECT_EQ(status.memberValue(), 1) << "on the member the page showed";
    EXPECT_EQ(status.summaryA->view->nameLabel->text(), "Bram");
    // Its parameter rows name their kinds and show the member's values.
    ASSERT_EQ(status.rows.size(), 4u);
    EXPECT_EQ(status.rows[0]->nameLabel->text(), MessageText("parameter.strength"));
    EXPECT_FALSE(status.rows[0]->valueLabel->text().empty());

    // The member page is the status page's guide host: its strip holds the page's close and back guides
    // (their keys), each on a shown item showing its text through the alias table.
    EXPECT_EQ(status.guide(), page);
    ASSERT_NE(page->keyGuide.get(), nullptr);
    std::vector<std::string> guideKeys;
    for (const game::MessageRequest& request : page->keyGuide->requests())
        guideKeys.push_back(request.text);
    EXPECT_EQ(guideKeys, (std::vector<std::string>{game::MessageKeys::At(game::MessageKeys::GuideClose),
                                                   game::MessageKeys::At(game::MessageKeys::Back)}))
        << "no slot lists for the sample's members";
    std::vector<std::string> shownLabels;
    for (const auto& entry : page->keyGuide->entries)
        if (entry->gameObject()->activeSelf() && !entry->textKey().empty())
            shownLabels.push_back(entry->view->mainLabel->text());
    EXPECT_EQ(shownLabels, (std::vector<std::string>{"Close", "Back"}));
    ASSERT_NE(status.statusHeader->nextButton.get(), nullptr);
    EXPECT_TRUE(status.statusHeader->nextButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(status.statusHeader->previousButton->gameObject()->activeInHierarchy());

    RunTo(1294);
    const auto third = store.GetPartyCharacterAt(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(status.memberValue(), 2) << "its next key stepped to the third member";
    EXPECT_EQ(status.summaryA->view->nameLabel->text(), third->GetName());
    RunTo(1300);
    EXPECT_EQ(status.memberValue(), 1) << "its previous button stepped back";
    EXPECT_EQ(status.summaryA->view->nameLabel->text(), "Bram");
    RunTo(1310);
    EXPECT_EQ(status.memberValue(), 2) << "its next button stepped on again";
    EXPECT_EQ(status.summaryA->view->nameLabel->text(), third->GetName());

    RunTo(1350);
    EXPECT_FALSE(page->IsStatusOpen()) << "the menu's back closed the status page";
    EXPECT_FALSE(status.gameObject()->activeSelf());
    EXPECT_TRUE(page->body->activeSelf());
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(page->screen->memberPosition, 2) << "the page shows the member the status page stepped to";
    EXPECT_EQ(shownName(), third->GetName());

    RunTo(1400);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_FALSE(frame->isOpen());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u) << Log();
    EXPECT_FALSE(Logged("MemberCategoryPage:")) << Log();
    EXPECT_FALSE(Logged("PartyMemberStatusScreen:")) << Log();
}

INSTANTIATE_TEST_SUITE_P(ByTouchAndByMouse, PointerMenuTonicPlayTest,
                         testing::Values("pointer_menu_tonic.txt", "pointer_menu_mouse.txt"));

}  // namespace

// The member page's category tabs by the mouse (`pointer_member_tabs.txt`): the page opens on the first
// member's option tab (the party holds the sample's option items); a click on the second tab, the member's
// first command category, lists that category's entries with the member arrows shown, a click on the first
// tab goes back to the options, and the back button closes the menu.
TEST_F(PointerMenuPlayBase, AClickOnACategoryTabListsItsEntriesAndTheOptionTabGoesBack) {
    BootPlaying("pointer_member_tabs.txt");
    RunTo(990);
    auto* controller =
        dynamic_cast<game::items::FieldMenuController*>(game::MenuOverlayController::Instance()->guideHost());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->frame.get(), nullptr);
    auto* page =
        dynamic_cast<game::MemberCategoryPage*>(controller->frame->PageOf(game::MemberCategoryPage::kKind));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->screen.get(), nullptr);
    game::MemberCategoryScreen& screen = *page->screen;
    const auto listShown = [&screen] {
        return screen.slotPanel->gameObject()->activeSelf() || screen.entryPanel->gameObject()->activeSelf();
    };

    RunTo(1030);
    ASSERT_EQ(screen.state(), game::MemberCategoryScreen::kExtra) << "the page opens on the option tab";
    ASSERT_EQ(screen.tabs().size(), 2u) << "the option tab and Ada's one command category";
    EXPECT_EQ(screen.tabIndex(), 0);
    EXPECT_FALSE(listShown());

    RunTo(1070);
    EXPECT_EQ(screen.state(), game::MemberCategoryScreen::kList);
    EXPECT_EQ(screen.tabIndex(), 1);
    EXPECT_TRUE(listShown()) << "the category's entries are listed";
    EXPECT_TRUE(screen.nextButton->gameObject()->activeSelf() &&
                screen.previousButton->gameObject()->activeSelf())
        << "without a tab rule of the build the member arrows show on every tab";

    RunTo(1110);
    EXPECT_EQ(screen.state(), game::MemberCategoryScreen::kExtra);
    EXPECT_EQ(screen.tabIndex(), 0);
    EXPECT_FALSE(listShown());

    RunTo(1200);
    EXPECT_TRUE(Logged("Menu: closed")) << Log();
    EXPECT_FALSE(Logged("MemberCategoryScreen:")) << Log();
}
