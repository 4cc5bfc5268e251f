// The sample's interface prefabs are copied from the loaded prefab by eng::Instantiate, not built again from
// their recipes: each copy's parts are its own, and a change made to the loaded prefab shows in the copy.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/SampleGroupedTitlePrefabs.h"
#include "game/app/SampleMenuPrefabs.h"
#include "game/app/SampleOverlayPrefabs.h"
#include "game/app/SampleTitleLauncher.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/MenuFramePrefabCopies.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleMenuRootCopies.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/options/EquipCandidateList.h"
#include "game/menu/options/EquipScreen.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/EquipViews.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/StatCompareList.h"
#include "game/menu/options/StatusSummaryPanel.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/owned/SaveScreen.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryListWindowView.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/KeyGuidePair.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberCommandPrefabCopies.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/menu/party/ResultPrefabCopies.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/GroupedTitlePrefabCopies.h"
#include "game/menu/popups/LanguageOptionRow.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/popups/TwoChoicePanel.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/save/WebViewPanel.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/CaptionBannerPanel.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordPage.h"
#include "game/ui/managers/ReferenceHeightFitter.h"
#include "game/ui/panels/SequenceLinesPanel.h"
#include "game/ui/panels/TimedNoticeLines.h"
#include "game/ui/panels/TimedNoticeLinesView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/PlayTimePanel.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/ValueListEntry.h"
#include "support/EngineTest.h"

namespace {

using game::GuideHost;

// Tells whether a reference in the copy was redirected to the copy's own tree. A reference still
// pointing at the loaded prefab's object lies under another root, so it gives false, and so does
// null; callers need no separate null test. A GameObject is judged by its own transform and a
// component by the transform of the object it sits on. The root itself has to count as inside:
// CheckFrame expects a layout that is the root's own component to pass.
bool Within(const eng::Object* part, const eng::GameObject* root) {
    if (part == nullptr)
        return false;
    // GameObject and Component are separate branches under eng::Object, so the static type of the
    // pointer does not say where the transform is. The cast sorts this out at run time; an object
    // that is neither kind falls through to the second cast and gives false.
    if (const auto* object = dynamic_cast<const eng::GameObject*>(part))
        return object->transform()->IsChildOf(root->transform());
    const auto* component = dynamic_cast<const eng::Component*>(part);
    return component != nullptr && component->transform()->IsChildOf(root->transform());
}

// Unwraps the reference and hands over to the pointer overload above. The upcast needs T to be a
// complete type, so a check on a new kind of part needs that part's header included. Raw pointers,
// such as the picker in CheckItemPage, do not match this template and go straight to the plain
// overload.
template <class T>
bool Within(const eng::Ref<T>& part, const eng::GameObject* root) {
    return Within(static_cast<const eng::Object*>(part.get()), root);
}

// One row of the table that the test walks through. The name goes into the failure trace and ends
// the address the prefab is registered under, so "frame" becomes "ui/test/copies/frame"; two cases
// must not share a name. The change may be left empty and is then skipped, but the check is called
// without a test and has to be set.
struct PrefabCase {
    std::string name;
    eng::PrefabCatalog::Builder builder;
    // The loaded prefab is changed before the copy is made; the check sees the change in the copy.
    std::function<void(eng::GameObject* prefab)> change;
    std::function<void(eng::GameObject* copy)> check;
};

// Fetches the recipe of one menu prefab by its key within the guide host's prefab group, so these
// cases use the builder the game itself looks up. If the lookup gives back an empty builder, the
// test stops at its assertion on the builder, before anything is registered.
eng::PrefabCatalog::Builder MenuBuilder(const char* key) {
    return game::FieldMenuBuilderOf(GuideHost::kPrefabGroup, key);
}

// The check functions return void because a gtest ASSERT leaves the function it stands in with a
// plain return. A failed ASSERT here ends this check only, and the test goes on with the next
// case. ASSERT is used where later lines dereference or index the value, EXPECT where nothing
// further hangs on it.
void CheckFrame(eng::GameObject* copy) {
    auto* host = copy->GetComponent<GuideHost>();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(Within(host->layout, copy));
    // Stricter than the test before it: the host must point at the very layout component on the
    // copy's root, not just at some layout inside the copy.
    EXPECT_EQ(host->layout.get(), copy->GetComponent<game::GuideHostLayout>());
    EXPECT_TRUE(Within(host->layout->pageParent, copy));
    for (const auto& part : host->layout->parts)
        EXPECT_TRUE(Within(part, copy));
    ASSERT_TRUE(Within(host->layout->locationCaption, copy));
    // The text was written into the prefab after its recipe had run, so the recipe could not
    // supply it. Finding it here shows that the value came over from the prefab object.
    EXPECT_EQ(host->layout->locationCaption->text(), "Changed");
}

// Follows the item page's references several levels down, because a reference nested in a row's
// view can be missed even when the screen's direct members are right. From the lists it samples
// the last entry, such as row 2 of 3 or option 3 of 4, after asserting the size so that the index
// is valid.
void CheckItemPage(eng::GameObject* copy) {
    auto* screen = copy->GetComponent<game::owned::ItemMenuScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Within(screen->commandList, copy));
    ASSERT_EQ(screen->commandList->placedRows.size(), 3u);
    EXPECT_TRUE(Within(screen->commandList->placedRows[2]->label, copy));
    ASSERT_EQ(screen->commandList->placedOptions.size(), 4u);
    ASSERT_TRUE(Within(screen->commandList->placedOptions[3]->view, copy));
    EXPECT_TRUE(Within(screen->commandList->placedOptions[3]->view->caption, copy));
    ASSERT_TRUE(Within(screen->itemList, copy));
    EXPECT_TRUE(Within(screen->itemList->emptyMessage, copy));
    ASSERT_TRUE(Within(screen->helpWindow, copy));
    EXPECT_TRUE(Within(screen->helpWindow->helpText, copy));
    EXPECT_TRUE(Within(screen->helpWindow->caption, copy));
    ASSERT_TRUE(Within(screen->detailPanel, copy));
    ASSERT_TRUE(Within(screen->detailPanel->indicator, copy));
    EXPECT_TRUE(Within(screen->detailPanel->indicator->totalText, copy));
    EXPECT_TRUE(Within(screen->detailPanel->parameterPanel, copy));
    // A plain flag, not a reference: it has no place in the tree to check, so the test is that its
    // value is true in the copy.
    EXPECT_TRUE(screen->keyItemsOpenDetail);
    game::owned::ItemTargetPicker* picker = screen->picker.get();
    ASSERT_TRUE(Within(picker, copy));
    // Each link of this chain is asserted before the next line reads through it. A missing link
    // then fails at its own line and does not crash the test run on a null pointer.
    ASSERT_TRUE(Within(picker->headerRow, copy));
    ASSERT_TRUE(Within(picker->headerRow->rowView, copy));
    ASSERT_TRUE(Within(picker->headerRow->rowView->rowView, copy));
    ASSERT_TRUE(Within(picker->headerRow->rowView->rowView->nameView, copy));
    EXPECT_TRUE(Within(picker->headerRow->rowView->rowView->nameView->label, copy));
    ASSERT_EQ(picker->memberPanels.size(), 4u);
    ASSERT_TRUE(Within(picker->memberPanels[3]->statusBlock, copy));
    ASSERT_TRUE(Within(picker->memberPanels[3]->statusBlock->secondC, copy));
    // The case's change wrote to this same label, reached by the same path in the prefab: picker,
    // fourth member panel, status block, secondC. If the path changes here, it has to change in
    // Cases() too.
    EXPECT_EQ(picker->memberPanels[3]->statusBlock->secondC->text(), "Changed");
}

void CheckSavePage(eng::GameObject* copy) {
    auto* screen = copy->GetComponent<game::owned::SaveScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->root.get(), copy);
    ASSERT_TRUE(Within(screen->list, copy));
    EXPECT_TRUE(Within(screen->list->rowParent, copy));
    // The row builder is a callable held by the list, so it cannot be checked by position. It is
    // first asserted to be set, then run with the copy's own row parent, and the row it returns
    // must lie inside the copy.
    ASSERT_TRUE(screen->list->rowBuilder);
    EXPECT_TRUE(Within(screen->list->rowBuilder(screen->list->rowParent.get()), copy));
    ASSERT_TRUE(Within(screen->popup, copy));
    ASSERT_TRUE(Within(screen->popup->row, copy));
    game::owned::SaveSlotRowView* view = screen->popup->row->view.get();
    ASSERT_TRUE(Within(view, copy));
    EXPECT_TRUE(Within(view->thumbnail, copy));
    EXPECT_TRUE(Within(view->timeLabel, copy));
    ASSERT_EQ(view->memberDisplays.size(), 3u);
    EXPECT_TRUE(Within(view->memberDisplays[2], copy));
    EXPECT_TRUE(Within(view->standardMark, copy));
}

// Checks the options page in three respects: the class of its options screen, the order of its
// rows, and the parts of the key panel and of one row. Nothing is changed in the prefab for this
// case, so the build count in the test is what rules out a second run of the recipe.
void CheckOptionsPage(eng::GameObject* copy) {
    auto* page = copy->GetComponent<game::options::OptionsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Within(page->caption.text, copy));
    ASSERT_TRUE(Within(page->options, copy));
    const auto& rows = page->options->rows;
    // The page holds its screen through a reference to a more general type, so a copy made as the
    // base class would still fit the member. The cast fails for such a copy and catches the loss
    // of the derived class.
    EXPECT_NE(dynamic_cast<game::options::MenuOptionsScreen*>(page->options.get()), nullptr)
        << "the copy keeps the game-play variant";
    // The size is fixed before the rows are indexed up to 13. The ids that follow pin the order of
    // the whole list: the three ids of the derived screen stand at 2, 3 and 4, between the two
    // leaving rows and message speed. Adding, removing or moving a row in the recipe means
    // updating this list.
    ASSERT_EQ(rows.size(), 14u);
    ASSERT_TRUE(Within(rows[1], copy));
    EXPECT_EQ(rows[0]->optionId, game::options::OptionsScreen::kReturnToTitle);
    EXPECT_EQ(rows[1]->optionId, game::options::OptionsScreen::kQuitGame);
    EXPECT_EQ(rows[2]->optionId, game::options::MenuOptionsScreen::kBattleMode);
    EXPECT_EQ(rows[3]->optionId, game::options::MenuOptionsScreen::kBattleSpeed);
    EXPECT_EQ(rows[4]->optionId, game::options::MenuOptionsScreen::kEffectSpeed);
    EXPECT_EQ(rows[5]->optionId, game::options::OptionsScreen::kMessageSpeed);
    EXPECT_EQ(rows[6]->optionId, game::options::OptionsScreen::kGamepadKeys);
    EXPECT_EQ(rows[7]->optionId, game::options::OptionsScreen::kKeyboardKeys);
    EXPECT_EQ(rows[8]->optionId, game::options::OptionsScreen::kCursorMemory);
    EXPECT_EQ(rows[9]->optionId, game::options::OptionsScreen::kVolumeGroup0);
    EXPECT_EQ(rows[10]->optionId, game::options::OptionsScreen::kVolumeGroup1);
    EXPECT_EQ(rows[11]->optionId, game::options::OptionsScreen::kEffectVolume);
    EXPECT_EQ(rows[12]->optionId, game::options::OptionsScreen::kGlobalSpeed);
    EXPECT_EQ(rows[13]->optionId, game::options::OptionsScreen::kTapToMove);
    ASSERT_TRUE(Within(page->options->keyConfigPanel, copy));
    EXPECT_TRUE(Within(page->options->keyConfigPanel->keyListBody, copy));
    EXPECT_TRUE(Within(page->options->keyConfigPanel->title, copy));
    // Row 1, the quit row, stands for the rows here: its click entry must still be marked present,
    // and its view and value text must be the copy's own.
    EXPECT_TRUE(rows[1]->rowClick.present);
    ASSERT_TRUE(Within(rows[1]->view, copy));
    EXPECT_TRUE(Within(rows[1]->view->choiceValueText, copy));
    EXPECT_TRUE(Within(page->options->scrollDownArrow, copy));
}

void CheckEquipPage(eng::GameObject* copy) {
    auto* screen = copy->GetComponent<game::options::EquipScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Within(screen->layout.caption, copy));
    EXPECT_TRUE(Within(screen->layout.prefabParent, copy));
    ASSERT_TRUE(Within(screen->choiceRow, copy));
    // The callables that make items and rows, here and for the candidate list below, must be set
    // in the copy. They are tested for being set only and are not run.
    ASSERT_TRUE(screen->choiceRow->makeItem);
    ASSERT_TRUE(Within(screen->slotPanel, copy));
    ASSERT_EQ(screen->slotPanel->header.rows.size(), 6u);
    EXPECT_TRUE(Within(screen->slotPanel->header.frame, copy));
    ASSERT_TRUE(Within(screen->slotPanel->header.rows[5], copy));
    EXPECT_TRUE(Within(screen->slotPanel->header.rows[5]->itemLabel, copy));
    game::options::EquipCandidateList* list = screen->candidateList.get();
    ASSERT_TRUE(Within(list, copy));
    ASSERT_TRUE(list->makeRow && list->makeTextRow);
    ASSERT_TRUE(Within(list->listView, copy));
    // Pitch and pool size are plain settings. They are compared with exact numbers, so changing
    // them in the recipe means changing them here.
    EXPECT_EQ(list->listView->rowPitch, 40);
    EXPECT_EQ(list->listView->poolSize, 11);
    ASSERT_TRUE(Within(list->listView->content, copy));
    ASSERT_TRUE(Within(list->listView->scrollRect, copy));
    // Two components refer to the same content object, one through the list view and one through
    // its scroll rect. Both references have to land on one object in the copy; if each had got its
    // own, both could still pass Within while the list filled one object and the scroll rect moved
    // another.
    EXPECT_EQ(list->listView->scrollRect->content.get(), list->listView->content.get());
    EXPECT_TRUE(Within(list->listView->scrollRect->viewport, copy));
    ASSERT_TRUE(Within(screen->statList, copy));
    ASSERT_EQ(screen->statList->rows.size(), 6u);
    // The parameter type is not the row's index: the sixth row, at index 5, carries type 9. A copy
    // that numbered its rows afresh would fail here.
    EXPECT_EQ(screen->statList->rows[5]->parameterType, 9);
    ASSERT_TRUE(Within(screen->statList->rows[5]->view, copy));
    EXPECT_TRUE(Within(screen->statList->rows[5]->view->arrow, copy));
    ASSERT_TRUE(Within(screen->captionLabel, copy));
    EXPECT_TRUE(Within(screen->captionLabel->part.text, copy));
    EXPECT_TRUE(Within(screen->captionLabel->part.frame, copy));
}

void CheckStatusPanel(eng::GameObject* copy) {
    auto* panel = copy->GetComponent<game::StatusSummaryPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->view.get(), copy->GetComponent<game::PlayTimePanel>());
    EXPECT_TRUE(Within(panel->view->panelRoot, copy));
    EXPECT_TRUE(Within(panel->view->counterText, copy));
    EXPECT_TRUE(Within(panel->view->noteIcon, copy));
}

void CheckResultWindow(eng::GameObject* copy) {
    auto* window = copy->GetComponent<game::title::BattleResultWindow>();
    ASSERT_NE(window, nullptr);
    // The window holds its page through a more general type. A null reference or a page of another
    // class both turn into null in the cast, and Within gives false for null, so the next
    // assertion covers these two cases as well as a page outside the copy.
    auto* page = dynamic_cast<game::ResultWindow*>(window->pageView.get());
    ASSERT_TRUE(Within(page, copy));
    ASSERT_TRUE(Within(page->guideEntry, copy));
    ASSERT_TRUE(Within(page->guideEntry->view, copy));
    ASSERT_EQ(page->guideEntry->view->icons.size(), 2u);
    EXPECT_TRUE(Within(page->guideEntry->view->icons[1], copy));
    ASSERT_TRUE(Within(page->pointsPanel, copy));
    EXPECT_TRUE(Within(page->pointsPanel->value3, copy));
    ASSERT_TRUE(Within(page->gainRowsPanel, copy));
    ASSERT_TRUE(Within(page->gainRowsPanel->captionView, copy));
    // The number of gain rows is left open, so the check takes the last one, whatever its index.
    // The list has to be known as non-empty first, since back() on an empty vector is undefined.
    ASSERT_FALSE(page->gainRowsPanel->rows.empty());
    ASSERT_TRUE(Within(page->gainRowsPanel->rows.back()->view, copy));
    EXPECT_TRUE(Within(page->gainRowsPanel->rows.back()->view->reachedMarker, copy));
    ASSERT_TRUE(Within(page->detailPanel, copy));
    ASSERT_TRUE(Within(page->detailPanel->header, copy));
    EXPECT_TRUE(Within(page->detailPanel->header->titlePart, copy));
    ASSERT_FALSE(page->detailPanel->rows.empty());
    ASSERT_TRUE(Within(page->detailPanel->rows[0]->view, copy));
    EXPECT_TRUE(Within(page->detailPanel->rows[0]->view->riseIndicator, copy));
    // Compared with the builder's own table and not with a literal, so reordering that table does
    // not break this line as long as the rows follow it.
    EXPECT_EQ(page->detailPanel->rows[0]->parameterType, game::ResultWindowPrefab::kDetailKinds[0]);
    // The items panel and the list panel hang on the window itself, not on the page, and so are
    // reached from the window again.
    game::title::ObtainedItemsPanel* items = window->itemsPanel.get();
    ASSERT_TRUE(Within(items, copy));
    ASSERT_TRUE(Within(items->caption, copy));
    EXPECT_TRUE(Within(items->caption->label, copy));
    ASSERT_FALSE(items->rows.empty());
    ASSERT_TRUE(Within(items->rows[0]->rowView, copy));
    ASSERT_TRUE(Within(items->rows[0]->rowView->nameView, copy));
    EXPECT_TRUE(Within(items->rows[0]->rowView->nameView->icon, copy));
    game::title::ResultListPanel* list = window->listPanel.get();
    ASSERT_TRUE(Within(list, copy));
    ASSERT_TRUE(Within(list->view, copy));
    EXPECT_TRUE(Within(list->view->content, copy));
    EXPECT_TRUE(Within(list->view->moreBelowArrow, copy));
    ASSERT_TRUE(Within(list->view->scrollList, copy));
    ASSERT_TRUE(Within(list->view->scrollList->scrollRect, copy));
    EXPECT_TRUE(Within(list->view->scrollList->scrollRect->content, copy));
}

void CheckBattleMenu(eng::GameObject* copy) {
    auto* root = copy->GetComponent<game::lists::BattleMenuRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Within(root->commandMenuParent, copy));
    EXPECT_TRUE(Within(root->captionParent, copy));
    EXPECT_TRUE(Within(root->markerParent, copy));
    EXPECT_TRUE(root->commandMenuMaker && root->captionMaker && root->markerMaker);
    // The two sub-panels, the extra part and the view's rectangle, which covers the canvas.
    EXPECT_TRUE(Within(root->subPanelA, copy) && Within(root->subPanelB, copy));
    // Within would also accept two references that had both ended on the same panel, so the two
    // are compared with each other as well.
    EXPECT_NE(root->subPanelA.get(), root->subPanelB.get());
    EXPECT_TRUE(Within(root->extraPart, copy));
    ASSERT_TRUE(Within(root->GetViewRect(), copy));
    EXPECT_EQ(root->GetViewRect()->anchorMax(), (eng::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(root->GetViewRect()->sizeDelta(), (eng::Vector2{0.0f, 0.0f}));
}

// The top panel's play-record page: its rows, their labels and the rows' height fitter are the copy's own.
void CheckTopPanel(eng::GameObject* copy) {
    auto* panel = copy->GetComponent<game::MenuTopPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Within(panel->recordPage, copy));
    game::PlayRecordPage& page = *panel->recordPage;
    EXPECT_TRUE(Within(page.root, copy));
    ASSERT_EQ(page.rows.size(), 7u);
    for (const auto& row : page.rows) {
        ASSERT_TRUE(Within(row, copy));
        ASSERT_TRUE(Within(row->labels, copy));
        EXPECT_TRUE(Within(row->labels->unitText, copy));
    }
    // Row types and indexes differ here: the seventh row, at index 6, has type 7.
    EXPECT_EQ(page.rows[6]->type, 7);
    EXPECT_EQ(page.rows[0]->labels->titleText->text(), "Changed");
    // The fitter is looked up on the object that holds the record page. Its three references must
    // lead to parts of the copy; left on the prefab, they would tie the copy's row heights to
    // objects outside it.
    auto* fitter = page.GetComponent<game::ReferenceHeightFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_TRUE(Within(fitter->source, copy) && Within(fitter->guard, copy) && Within(fitter->layout, copy));
}

// The member command page: every part the screen holds is the copy's own, down to the rows of its command
// menu, target picker and sort popup (each row's sort kind kept) and the entry lists' views.
void CheckMemberCommandPage(eng::GameObject* copy) {
    auto* screen = copy->GetComponent<game::MemberCommandScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Within(screen->switchGuide, copy) && Within(screen->statusPanel, copy) &&
                Within(screen->optionList, copy) && Within(screen->optionPage, copy));
    ASSERT_TRUE(Within(screen->commandMenu, copy));
    EXPECT_TRUE(Within(screen->commandMenu->window, copy));
    ASSERT_EQ(screen->commandMenu->rows.size(), 6u);
    EXPECT_TRUE(Within(screen->commandMenu->rows[5]->label, copy));
    ASSERT_TRUE(Within(screen->statusPanel->view, copy));
    EXPECT_EQ(screen->statusPanel->view->nameLabel->text(), "Changed");
    ASSERT_TRUE(Within(screen->entryList, copy) && Within(screen->compactList, copy));
    ASSERT_TRUE(Within(screen->entryList->view, copy));
    EXPECT_TRUE(Within(screen->entryList->view->scroll, copy));
    EXPECT_TRUE(Within(screen->compactList->view, copy));
    ASSERT_TRUE(Within(screen->targetPicker, copy));
    ASSERT_EQ(screen->targetPicker->rows.size(), 4u);
    EXPECT_TRUE(Within(screen->targetPicker->rows[3]->panel, copy));
    ASSERT_TRUE(Within(screen->sortMenu, copy));
    ASSERT_EQ(screen->sortMenu->rows.size(), 5u);
    // The kind belongs to the row and is not its index: the fifth row, at index 4, has kind 5.
    EXPECT_EQ(screen->sortMenu->rows[4]->kind, 5);
}

// Writes the marker text that the checks look for. On null it records a failure and returns from
// this function only, so the case still goes on to copy the prefab and run its check.
void ChangeText(eng::Text* text) {
    ASSERT_NE(text, nullptr);
    text->set_text("Changed");
}

// Builds the table of cases. An empty pair of braces in third place means that the prefab is
// copied unchanged. Where a change is given, it and the check name the same label, one in the
// prefab and one in the copy, so the two must be edited together.
std::vector<PrefabCase> Cases() {
    return {
        {"frame", MenuBuilder(game::MenuOverlayController::kGuideKey),
         [](eng::GameObject* prefab) {
             ChangeText(prefab->GetComponent<game::GuideHostLayout>()->locationCaption.get());
         },
         CheckFrame},
        {"top_panel", MenuBuilder(GuideHost::kTopPanelKey),
         [](eng::GameObject* prefab) {
             ChangeText(
                 prefab->GetComponent<game::MenuTopPanel>()->recordPage->rows[0]->labels->titleText.get());
         },
         CheckTopPanel},
        {"status_panel", MenuBuilder(GuideHost::kStatusPanelKey), {}, CheckStatusPanel},
        {"icon_row",
         MenuBuilder(game::StatusSummaryPanel::kIconRowKey),
         {},
         [](eng::GameObject* copy) {
             auto* row = copy->GetComponent<game::IconRow>();
             ASSERT_NE(row, nullptr);
             // The row's root must be the copied object itself; a child of it would pass Within
             // but not this comparison.
             EXPECT_EQ(row->root.get(), copy);
             ASSERT_EQ(row->icons.size(), 4u);
             EXPECT_TRUE(Within(row->icons[3], copy));
         }},
        {"item_page", MenuBuilder(GuideHost::kItemScreenKey),
         [](eng::GameObject* prefab) {
             auto* picker = prefab->GetComponent<game::owned::ItemMenuScreen>()->picker.get();
             ChangeText(picker->memberPanels[3]->statusBlock->secondC.get());
         },
         CheckItemPage},
        {"save_page", MenuBuilder(GuideHost::kSaveScreenKey), {}, CheckSavePage},
        {"options_page", MenuBuilder(GuideHost::kOptionsPageKey), {}, CheckOptionsPage},
        {"equip_page", MenuBuilder(GuideHost::kEquipScreenKey), {}, CheckEquipPage},
        {"member_command_page", MenuBuilder(GuideHost::kMemberCommandScreenKey),
         [](eng::GameObject* prefab) {
             ChangeText(
                 prefab->GetComponent<game::MemberCommandScreen>()->statusPanel->view->nameLabel.get());
         },
         CheckMemberCommandPage},
        {"result_window", game::ResultWindowPrefab::BuildWindow, {}, CheckResultWindow},
        {"battle_menu",
         [](eng::GameObject* root) { game::lists::BattleMenuLayout::BuildRoot(root); },
         {},
         CheckBattleMenu},
        {"caption_panel", game::CaptionBannerPanel::Build,
         [](eng::GameObject* prefab) {
             ChangeText(prefab->GetComponent<game::FadeTextBanner>()->parts.label.get());
         },
         [](eng::GameObject* copy) {
             auto* panel = copy->GetComponent<game::CaptionBannerPanel>();
             ASSERT_NE(panel, nullptr);
             EXPECT_EQ(panel->banner.get(), copy->GetComponent<game::FadeTextBanner>());
             const game::FadeTextBanner::Parts& parts = panel->banner->parts;
             EXPECT_EQ(parts.group.get(), copy->GetComponent<eng::CanvasGroup>());
             ASSERT_TRUE(Within(parts.label, copy));
             EXPECT_EQ(parts.label->text(), "Changed");
             EXPECT_EQ(parts.alternatePivot, (eng::Vector2{0.5f, 0.0f}));
         }},
        {"sequence_panel", game::SampleOverlayPrefabs::BuildSequencePanel,
         [](eng::GameObject* prefab) {
             ChangeText(prefab->GetComponent<game::TimedNoticeLinesView>()->labels[3].get());
         },
         [](eng::GameObject* copy) {
             auto* panel = copy->GetComponent<game::SequenceLinesPanel>();
             ASSERT_NE(panel, nullptr);
             ASSERT_EQ(panel->lines.get(), copy->GetComponent<game::TimedNoticeLines>());
             auto* view = copy->GetComponent<game::TimedNoticeLinesView>();
             EXPECT_EQ(panel->lines->view.get(), view);
             ASSERT_EQ(view->labels.size(), 4u);
             ASSERT_EQ(view->canvasGroups.size(), 4u);
             // Label i and canvas group i have to sit on the same object. The pairing is by index
             // across two lists, so a copy that kept all the parts but mixed up the order of one
             // list would fail here.
             for (std::size_t i = 0; i < 4; ++i) {
                 ASSERT_TRUE(Within(view->labels[i], copy));
                 EXPECT_EQ(view->canvasGroups[i]->gameObject(), view->labels[i]->gameObject());
             }
             EXPECT_EQ(view->labels[3]->text(), "Changed");
         }},
        {"grouped_title_menu", game::SampleGroupedTitlePrefabs::BuildMenu,
         [](eng::GameObject* prefab) {
             auto* menu = prefab->GetComponent<game::GroupedTitleMenu>();
             ChangeText(menu->settingsPanel->languagePage->view->firstLabel.get());
         },
         [](eng::GameObject* copy) {
             auto* menu = copy->GetComponent<game::GroupedTitleMenu>();
             ASSERT_NE(menu, nullptr);
             ASSERT_TRUE(Within(menu->view, copy));
             EXPECT_TRUE(Within(menu->view->prompt, copy));
             ASSERT_TRUE(Within(menu->commandList, copy));
             ASSERT_TRUE(Within(menu->commandList->layout, copy));
             EXPECT_TRUE(Within(menu->commandList->layout->groups[3], copy));
             // The recipe's result has this group switched off, and the copy must keep that.
             // activeSelf reads the object's own flag, so the root having been made inactive for
             // the test does not make this pass.
             EXPECT_FALSE(menu->commandList->layout->groups[1]->activeSelf());
             EXPECT_TRUE(Within(menu->fullScreenButton, copy));
             EXPECT_TRUE(Within(menu->menuObjects[1], copy));
             EXPECT_TRUE(Within(menu->panelRoot, copy));
             EXPECT_TRUE(Within(menu->noticePanel, copy));
             EXPECT_TRUE(Within(menu->noticePanel->webViewPanel, copy));
             EXPECT_TRUE(Within(menu->noticePanel->webViewPanel->area, copy));
             EXPECT_TRUE(Within(menu->noticePanel->caption, copy));
             ASSERT_TRUE(Within(menu->settingsPanel, copy));
             const game::LanguagePage* language = menu->settingsPanel->languagePage.get();
             ASSERT_TRUE(Within(menu->settingsPanel->languagePage, copy));
             EXPECT_EQ(language->view->firstLabel->text(), "Changed");
             ASSERT_EQ(language->rows.size(), 2u);
             EXPECT_TRUE(Within(language->rows[1], copy));
             // The language id is kept as data of the row: the second row, at index 1, has id 5.
             EXPECT_EQ(language->rows[1]->languageId, 5);
             ASSERT_TRUE(Within(menu->settingsPanel->filterPage, copy));
             EXPECT_TRUE(Within(menu->settingsPanel->filterPage->choicePanel->secondChoice, copy));
             // The copy's launcher works the copy's panel and, once awake, is the copy's menu's launcher.
             auto* launcher = copy->GetComponentInChildren<game::SampleTitleLauncher>(true);
             ASSERT_TRUE(Within(launcher, copy));
             EXPECT_EQ(launcher->menu.get(), menu);
             EXPECT_TRUE(Within(launcher->closeButton, copy));
             EXPECT_TRUE(Within(launcher->panel, copy));
             // Awake is called by hand because the copy is made from an inactive prefab and does
             // not wake by itself. The link from the menu back to the launcher is expected after
             // this call, so the comparison has to come after it.
             launcher->Awake();
             EXPECT_EQ(menu->launcher, launcher);
         }},
        {"battle_guide_panel",
         [](eng::GameObject* root) { root->AddComponent<game::BattleGuidePanel>(); },
         {},
         [](eng::GameObject* copy) { EXPECT_NE(copy->GetComponent<game::BattleGuidePanel>(), nullptr); }},
    };
}

class SamplePrefabCopiesTest : public EngineTest {
protected:
    // Registers the copiers for the component families used in Cases(). This runs before the test
    // body, so they are in place by the first eng::Instantiate. A case whose components have a
    // copier of their own needs its registration added here.
    void SetUp() override {
        game::RegisterMenuFramePrefabCopiers();
        game::RegisterMemberCommandPrefabCopiers();
        game::RegisterResultPrefabCopiers();
        game::lists::RegisterBattleMenuRootCopier();
        game::RegisterPanelPrefabCopiers();
        game::SequenceLinesPanel::RegisterCopiers();
        game::RegisterGroupedTitlePrefabCopiers();
        game::SampleTitleLauncher::RegisterCopier();
    }
};

// Runs every case through the same steps in a fixed order: register, load, deactivate, change,
// copy, check. An ASSERT in this body ends the whole test with the remaining cases unrun, unlike
// one inside a check.
TEST_F(SamplePrefabCopiesTest, EachInterfacePrefabIsCopiedFromTheLoadedPrefabWithItsOwnParts) {
    for (const PrefabCase& prefabCase : Cases()) {
        SCOPED_TRACE(prefabCase.name);
        ASSERT_TRUE(prefabCase.builder);
        int builds = 0;
        const std::string address = "ui/test/copies/" + prefabCase.name;
        // Wraps the case's recipe so that its runs can be counted. The counter is captured by
        // reference, so the loop sees the increments, while the recipe is held by value.
        eng::PrefabCatalog::Register(address, [&builds, builder = prefabCase.builder](eng::GameObject* root) {
            ++builds;
            builder(root);
        });
        eng::GameObject* prefab = engine().assets().LoadPrefab(address);
        ASSERT_NE(prefab, nullptr);
        eng::PrefabCatalog::SetPrefabActive(prefab, false);  // nothing of the copy wakes into the scene flow
        // The change has to come after loading, when the parts exist, and before the copy is made,
        // or it could not show in the copy.
        if (prefabCase.change)
            prefabCase.change(prefab);

        // No parent is given, so the copy stands apart from the prefab's tree. That is what lets
        // Within tell the two apart: a part left behind in the prefab is not under the copy's
        // root.
        eng::GameObject* copy = eng::Instantiate(prefab, nullptr);
        ASSERT_NE(copy, nullptr);
        // Loading accounts for the single run. A count of 2 would mean that Instantiate had run
        // the recipe again, which matters most for cases without a change, where the contents
        // alone could not show the difference.
        EXPECT_EQ(builds, 1) << "built again from its recipe";
        prefabCase.check(copy);
    }
}

}  // namespace
