#include "game/menu/grids/MenuFramePrefabCopies.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/menu/grids/MapMarker.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/grids/RowLabel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/menu/lists/MemberRenameScreen.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/OptionsPrefabCopies.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/ItemStorageScreen.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/TransferCountPopup.h"
#include "game/menu/owned/TransferCountPopupView.h"
#include "game/ui/managers/StorageMemberRow.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

void RegisterMenuFramePrefabCopiers() {
    static const bool registered = [] {
        options::RegisterOptionsPrefabCopiers();
        owned::RegisterOwnedPrefabCopiers();
        // The frame's layout is its prefab's; its panels, pages and entry set are made when it is set up.
        eng::ComponentCopiers::RegisterParts<GuideHost>({}, &GuideHost::layout);
        // The top panel's host, mode and page are given at run time; its play-record page and member list are
        // its prefab's.
        PlayRecordPage::RegisterPrefabCopiers();
        eng::ComponentCopiers::RegisterParts<MenuTopPanel>({}, &MenuTopPanel::recordPage,
                                                           &MenuTopPanel::memberList);
        // The item-use prompt's rows, cursors, popup and choice are made when it opens; its view is the
        // prefab's parts.
        eng::ComponentCopiers::RegisterParts<ItemUsePromptScreen>(
            [](const ItemUsePromptScreen& original, ItemUsePromptScreen& copy) {
                copy.pageSize = original.pageSize;
            },
            &ItemUsePromptScreen::view);
        eng::ComponentCopiers::RegisterParts<ItemUsePromptView>(
            {}, &ItemUsePromptView::backdropImage, &ItemUsePromptView::listPanel,
            &ItemUsePromptView::memberPanel, &ItemUsePromptView::itemList, &ItemUsePromptView::itemScroller,
            &ItemUsePromptView::itemCursorParent, &ItemUsePromptView::headerA, &ItemUsePromptView::headerB,
            &ItemUsePromptView::descriptionLabel, &ItemUsePromptView::emptyLabel, &ItemUsePromptView::upArrow,
            &ItemUsePromptView::downArrow, &ItemUsePromptView::itemGuide, &ItemUsePromptView::guideHome,
            &ItemUsePromptView::itemStatus, &ItemUsePromptView::itemName, &ItemUsePromptView::itemPicture,
            &ItemUsePromptView::itemSecondPicture, &ItemUsePromptView::itemPictureName,
            &ItemUsePromptView::memberDetailImage, &ItemUsePromptView::memberDetailName,
            &ItemUsePromptView::languageImages, &ItemUsePromptView::memberRows,
            &ItemUsePromptView::memberCursorParent, &ItemUsePromptView::memberTitle,
            &ItemUsePromptView::memberGuide);
        // A member row's index, highlight and click handler are given when the rows are filled.
        eng::ComponentCopiers::RegisterParts<MemberNameRow>(
            {}, &MemberNameRow::cursorAnchor, &MemberNameRow::nameLabel, &MemberNameRow::conditions,
            &MemberNameRow::clickTarget);
        // The rename screen's states, cursor and popup are made when it is set up.
        eng::ComponentCopiers::RegisterParts<MemberRenameScreen>(
            {}, &MemberRenameScreen::rows, &MemberRenameScreen::titleText, &MemberRenameScreen::hintText,
            &MemberRenameScreen::guideAnchor, &MemberRenameScreen::guideBar);
        // The storage screen's lists, cursors and actions are made at run time; the view is the prefab's.
        eng::ComponentCopiers::RegisterParts<ItemStorageScreen>(
            [](const ItemStorageScreen& original, ItemStorageScreen& copy) {
                copy.pageSize = original.pageSize;
            },
            &ItemStorageScreen::view, &ItemStorageScreen::cursorFollower);
        eng::ComponentCopiers::RegisterParts<ItemStorageScreenView>(
            {}, &ItemStorageScreenView::root, &ItemStorageScreenView::titleLabel,
            &ItemStorageScreenView::headerLabel, &ItemStorageScreenView::descriptionLabel,
            &ItemStorageScreenView::itemList, &ItemStorageScreenView::upArrow,
            &ItemStorageScreenView::downArrow, &ItemStorageScreenView::keyGuide,
            &ItemStorageScreenView::listCursorParent, &ItemStorageScreenView::backdrops,
            &ItemStorageScreenView::commandRows, &ItemStorageScreenView::emptyNote,
            &ItemStorageScreenView::commandMarker, &ItemStorageScreenView::countPopup,
            &ItemStorageScreenView::memberRows);
        eng::ComponentCopiers::RegisterParts<StorageMemberRow>(
            {}, &StorageMemberRow::root, &StorageMemberRow::nameLabel, &StorageMemberRow::fitMark,
            &StorageMemberRow::equippedPart);
        eng::ComponentCopiers::RegisterParts<TransferCountPopup>(
            {}, &TransferCountPopup::view, &TransferCountPopup::minusButton, &TransferCountPopup::plusButton,
            &TransferCountPopup::decideButton);
        eng::ComponentCopiers::RegisterParts<TransferCountPopupView>(
            {}, &TransferCountPopupView::root, &TransferCountPopupView::captionA,
            &TransferCountPopupView::fixedLabelA, &TransferCountPopupView::captionB,
            &TransferCountPopupView::fixedLabelB, &TransferCountPopupView::nameLabel,
            &TransferCountPopupView::fixedLabelC, &TransferCountPopupView::countLabel,
            &TransferCountPopupView::heldLabel, &TransferCountPopupView::minusArrow,
            &TransferCountPopupView::plusArrow);
        // The map screen's marker and row templates are copied while the screen runs; their ids, kinds and
        // records are given when they are set up.
        eng::ComponentCopiers::RegisterParts<grids::MapMarker>({}, &grids::MapMarker::icon);
        MapMarkerIcon::RegisterCopier();
        eng::ComponentCopiers::RegisterParts<MapPlaceRow>({}, &MapPlaceRow::button, &MapPlaceRow::label);
        eng::ComponentCopiers::RegisterParts<RowLabel>({}, &RowLabel::label, &RowLabel::anchor);
        return true;
    }();
    (void)registered;
}

}  // namespace game
