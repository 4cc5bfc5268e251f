/*
 * Tells the component copiers, type by type, what a prefab copy of the battle result window has to
 * carry over. Each registration names the member references of one type, and three of them add a
 * function for plain settings that are not references. The public function registers the shared
 * widgets and item rows, then the page, then the window, and a static guard limits all of this to
 * the first call.
 */
#include "game/menu/party/ResultPrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/ResultPageView.h"
#include "game/menu/title/StatChangeRow.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace game {

namespace {
using eng::ComponentCopiers;

// The page: its guide entry, the points panel, the gain rows with their captions and the level-up detail
// with its header and parameter rows (a row's parameter is a setting; its values are filled per member).
void RegisterPage() {
    // The first argument is the extra copy function, and empty braces mean that only the listed
    // parts are handled. The window's running state, such as its result, callback and timer, is
    // not listed here; Open and Begin set that up on the copy.
    ComponentCopiers::RegisterParts<ResultWindow>({}, &ResultWindow::guideEntry, &ResultWindow::pointsPanel,
                                                  &ResultWindow::gainRowsPanel, &ResultWindow::detailPanel);
    ComponentCopiers::RegisterParts<PointsPanel>({}, &PointsPanel::caption1, &PointsPanel::value1,
                                                 &PointsPanel::caption2, &PointsPanel::value2,
                                                 &PointsPanel::caption3, &PointsPanel::value3);
    ComponentCopiers::RegisterParts<GainRowsPanel>({}, &GainRowsPanel::captionView, &GainRowsPanel::rows);
    ComponentCopiers::RegisterParts<GainCaptionView>({}, &GainCaptionView::captionA,
                                                     &GainCaptionView::captionB);
    ComponentCopiers::RegisterParts<GainRow>({}, &GainRow::view);
    ComponentCopiers::RegisterParts<GainRowView>({}, &GainRowView::nameText, &GainRowView::remainingText,
                                                 &GainRowView::gainText, &GainRowView::reachedMarker);
    // The rows member is a list of references and is registered in the same way as a single one.
    ComponentCopiers::RegisterParts<LevelUpDetailPanel>({}, &LevelUpDetailPanel::header,
                                                        &LevelUpDetailPanel::rows);
    ComponentCopiers::RegisterParts<LevelUpHeaderView>(
        {}, &LevelUpHeaderView::nameText, &LevelUpHeaderView::captionText, &LevelUpHeaderView::valueText,
        &LevelUpHeaderView::titlePart);
    ComponentCopiers::RegisterParts<title::StatChangeRow>(
        [](const title::StatChangeRow& original, title::StatChangeRow& copy) {
            // The kind is a plain value, so it has to be copied by hand.
            // LevelUpDetailPanel::SetEntry looks up each row's values by it and skips a row whose
            // kind is 0, so a copy without its kind would not show the right parameter.
            copy.parameterType = original.parameterType;
        },
        &title::StatChangeRow::view);
    // A widget reference added to this view needs a place in this list too, as the copier handles
    // the parts it is given.
    ComponentCopiers::RegisterParts<title::StatChangeRowView>(
        {}, &title::StatChangeRowView::nameLabel, &title::StatChangeRowView::markLabel,
        &title::StatChangeRowView::oldValueLabel, &title::StatChangeRowView::newValueLabel,
        &title::StatChangeRowView::riseIndicator, &title::StatChangeRowView::extraLabel1,
        &title::StatChangeRowView::extraLabel2);
}

// The window, the obtained items with their rows, and the result list with its view (the row makers are the
// recipe's own functions; the rows are made when the list fills).
void RegisterWindow() {
    ComponentCopiers::RegisterParts<title::BattleResultWindow>(
        [](const title::BattleResultWindow& original, title::BattleResultWindow& copy) {
            // The offset belongs to the window itself and not to one of its parts, so the part
            // list below cannot carry it.
            copy.verticalOffset = original.verticalOffset;
        },
        &title::BattleResultWindow::pageView, &title::BattleResultWindow::itemsPanel,
        &title::BattleResultWindow::listPanel);
    ComponentCopiers::RegisterParts<title::ObtainedItemsPanel>({}, &title::ObtainedItemsPanel::caption,
                                                               &title::ObtainedItemsPanel::keyGuideEntry,
                                                               &title::ObtainedItemsPanel::rows);
    ComponentCopiers::RegisterParts<title::ResultListPanel>(
        [](const title::ResultListPanel& original, title::ResultListPanel& copy) {
            // The makers are settings like the offset above: the copied list needs both to build
            // its rows when it fills.
            copy.gainedRowMaker = original.gainedRowMaker;
            copy.growthRowMaker = original.growthRowMaker;
        },
        &title::ResultListPanel::view);
    ComponentCopiers::RegisterParts<title::ResultListView>(
        {}, &title::ResultListView::content, &title::ResultListView::moreAboveArrow,
        &title::ResultListView::moreBelowArrow, &title::ResultListView::scrollList,
        &title::ResultListView::keyGuideEntry);
}
}  // namespace

void RegisterResultPrefabCopiers() {
    // A function-local static is initialised once, even when several threads arrive together, so a
    // repeated call registers nothing again. The returned true only gives the static a value to
    // hold.
    static const bool registered = [] {
        RegisterPanelPrefabCopiers();
        // The item rows are the item page's record rows.
        owned::RegisterOwnedPrefabCopiers();
        RegisterPage();
        RegisterWindow();
        return true;
    }();
    (void)registered;
}

}  // namespace game
