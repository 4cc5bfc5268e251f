/*
 * Builds the pointer-driven shop's object trees in code. PartBuilderOf turns a prefab group and
 * key into one of the build functions in the unnamed namespace, while BuildScreen makes the screen
 * itself with its two areas. A builder typically adds a view component to the root, hangs child
 * objects below it, stores their components in the view's fields and hands the view to the
 * component that works with it. Nothing is kept between calls: the parts are tied together by the
 * stored pointers, and the places come from constants here and in the class, so moving a button
 * means changing its constant.
 */
#include "game/app/SamplePointerShopPrefabs.h"

#include <cstdint>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"
#include "game/menu/items/PartsPanel.h"
#include "game/menu/items/PartsPanelView.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/EquipCompareRow.h"
#include "game/menu/popups/EquipSlotRow.h"
#include "game/menu/popups/EquipSlotRowView.h"
#include "game/menu/popups/EquipTargetList.h"
#include "game/menu/popups/EquipTargetListView.h"
#include "game/menu/popups/QuantityPopup.h"
#include "game/menu/popups/QuantityPopupView.h"
#include "game/menu/popups/ShopCommandBar.h"
#include "game/menu/popups/ShopCommandButton.h"
#include "game/menu/popups/ShopCommandButtonView.h"
#include "game/menu/popups/ShopDetailPanel.h"
#include "game/menu/popups/ShopDetailPanelView.h"
#include "game/menu/popups/ShopGoodsPanel.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/menu/popups/ShopHeader.h"
#include "game/menu/popups/ShopHeaderView.h"
#include "game/menu/popups/ShopMemberRow.h"
#include "game/menu/popups/ShopMemberRowView.h"
#include "game/menu/popups/ShopScreen.h"
#include "game/menu/popups/YesNoPopup.h"
#include "game/menu/popups/YesNoPopupView.h"
#include "game/menu/title/LabelPair.h"
#include "game/state/party/ShopRules.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/PressHoldEvents.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

// One size serves the command buttons, answers, hold areas and equip slots, so the pitches must
// stay larger than it: commands 300 apart and 260 wide leave a gap of 40.
constexpr float kShopButtonWidth = 260.0f;
constexpr float kShopButtonHeight = 70.0f;
constexpr float kBackX = 1700.0f;
constexpr float kBackY = 1030.0f;
constexpr float kToggleY = 350.0f;
constexpr float kGoodsRowWidth = 460.0f;
// Must stay below kGoodsRowPitch: 70 against 80 leaves 10 between neighbouring rows, and a taller
// face would overlap the next row and take its clicks.
constexpr float kGoodsRowHeight = 70.0f;
constexpr float kTargetRowX = 700.0f;
constexpr float kTargetRowY = 800.0f;
// Rows step downward by this much: the four rows stand at y 800, 650, 500 and 350, which keeps the
// last one 150 above the decide button at y 200.
constexpr float kTargetRowPitch = 150.0f;
constexpr float kTargetSlotPitch = 300.0f;
constexpr std::size_t kTargetRows = 4;
constexpr std::size_t kTargetSlots = 3;
constexpr std::size_t kGuidePanels = 3;
// Commands are numbered from 1, so this is both the count and the highest command number.
constexpr std::int32_t kCommandCount = 4;
// The member panels slide in from off the screen's right edge.
constexpr float kDetailStartX = 600.0f;

// The text gets a child object of its own, so a label can be added to an object that already
// carries an image or a button.
eng::Text* Label(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// The text and the icon hang under the view's own object, not under the parent, so several of
// these can share one parent without mixing up their "Text" and "Icon" children.
IconLabelView* NameLabel(eng::GameObject* parent, const char* name) {
    auto* view = UiChild(parent, name)->AddComponent<IconLabelView>();
    view->label = Label(view->gameObject(), "Text");
    view->icon = UiChild(view->gameObject(), "Icon")->AddComponent<eng::Image>();
    return view;
}

// A button whose face takes the pointer at (x, y).
eng::Button* PointerButton(eng::GameObject* parent, const char* name, float x, float y) {
    eng::GameObject* object = UiChild(parent, name);
    // The image is the face the pointer hits; without a graphic on the object, the button would
    // get no clicks of its own.
    object->AddComponent<eng::Image>();
    PlaceUiObject(object, x, y, kShopButtonWidth, kShopButtonHeight);
    return object->AddComponent<eng::Button>();
}

// Adds the button and its animator to an object that already exists. It adds no image and sets no
// place, so the caller must do both, as BuildGoodsRow and BuildTargetRow do before they call it.
AnimatedButton* AnimatedPart(eng::GameObject* object) {
    auto* button = object->AddComponent<AnimatedButton>();
    button->button = object->AddComponent<eng::Button>();
    button->animator = object->AddComponent<eng::Animator>();
    return button;
}

// Takes the panel by reference because it ends by storing the bar in it; BuildGoodsPanel therefore
// has to add the panel component first.
void BuildCommandBar(eng::GameObject* root, ShopGoodsPanel& panel) {
    eng::GameObject* barObject = UiChild(root, "Commands");
    auto* bar = barObject->AddComponent<ShopCommandBar>();
    for (std::int32_t command = 1; command <= kCommandCount; ++command) {
        eng::GameObject* object = UiChild(barObject, "Command");
        // The place counts from 0 while the command counts from 1, hence the subtraction: command
        // 1 stands at x 300 and command 3 at 300 + 300 * 2 = 900.
        PlaceUiObject(object,
                      SamplePointerShopPrefabs::kCommandX +
                          SamplePointerShopPrefabs::kCommandPitch * static_cast<float>(command - 1),
                      SamplePointerShopPrefabs::kCommandY, kShopButtonWidth, kShopButtonHeight);
        auto* view = object->AddComponent<ShopCommandButtonView>();
        view->graphic = object->AddComponent<eng::Image>();
        view->cover = UiChild(object, "Cover");
        view->label = Label(object, "Label");
        view->button = object->AddComponent<eng::Button>();
        auto* button = object->AddComponent<ShopCommandButton>();
        button->view = view;
        // The number tells the buttons apart, since their objects share the name "Command".
        button->command = command;
        // Buttons are appended in command order, so the entry at index i holds command i + 1.
        bar->buttons.emplace_back(button);
    }
    for (std::size_t i = 0; i < kGuidePanels; ++i) {
        auto* guide = UiChild(barObject, "Guide")->AddComponent<items::PartsPanel>();
        // The guide's view tree is built on the guide's own object, so the three guides share no
        // parts.
        guide->view = items::PartsPanelView::BuildTree(guide->gameObject());
        bar->guidePanels.emplace_back(guide);
    }
    panel.commandBar = bar;
}

// A goods panel: the list, its cursor parent, the description with its toggle, decide, the empty-list
// label and the command bar.
void BuildGoodsPanel(eng::GameObject* root) {
    auto* view = root->AddComponent<ShopGoodsPanelView>();
    eng::GameObject* list = UiChild(root, "List");
    // The rows hang one below the other from the first row's place, so the pointer reaches each of them.
    PlaceUiObject(list, SamplePointerShopPrefabs::kGoodsRowX, SamplePointerShopPrefabs::kGoodsRowY, 0.0f,
                  0.0f);
    // The same pitch the class publishes for click coordinates: with 80, the third row is at 800 -
    // 2 * 80 = 640. Changing it in one place only would make the clicks miss the rows.
    view->rowPitch = SamplePointerShopPrefabs::kGoodsRowPitch;
    view->scrollList = list->AddComponent<VerticalListScroller>();
    auto* scroll = list->AddComponent<eng::ScrollRect>();
    // The scroll rect needs a RectTransform; the cast would give null if the child had a plain
    // transform, so the content has to be made as a UI object.
    scroll->content = dynamic_cast<eng::RectTransform*>(UiChild(list, "Content")->transform());
    view->scrollList->scrollRect = scroll;
    view->cursorParent = UiChild(root, "Cursor");
    view->decideButton =
        PointerButton(root, "Decide", SamplePointerShopPrefabs::kDecideX, SamplePointerShopPrefabs::kDecideY);
    view->decideLabel = Label(view->decideButton->gameObject(), "Label");
    view->descriptionLabel = Label(root, "Description");
    view->emptyLabel = Label(root, "Empty");
    // Shares the decide button's x and stands 150 above it, which with a height of 70 leaves 80
    // between the two faces.
    view->toggleButton = PointerButton(root, "Toggle", SamplePointerShopPrefabs::kDecideX, kToggleY);
    view->toggleLabel = Label(view->toggleButton->gameObject(), "Label");
    view->toggleIcon = UiChild(view->toggleButton->gameObject(), "Icon")->transform();
    auto* panel = root->AddComponent<ShopGoodsPanel>();
    panel->view = view;
    BuildCommandBar(root, *panel);
}

// A goods row: name, price, the counts, a value, the owned mark and the cursor's anchor; the row itself is
// its button, its face the size the pointer reaches (the list places it).
void BuildGoodsRow(eng::GameObject* root) {
    auto* view = root->AddComponent<ShopGoodsRowView>();
    root->AddComponent<eng::Image>();
    PlaceUiObject(root, 0.0f, 0.0f, kGoodsRowWidth, kGoodsRowHeight);
    view->priceLabel = Label(root, "Price");
    view->countLabel = Label(root, "Count");
    view->secondCountLabel = Label(root, "Second");
    view->valueLabel = Label(root, "Value");
    view->cursorAnchor = UiChild(root, "Anchor");
    // The button goes on the root itself, next to the image added above, so a click anywhere on
    // the row's face reaches it.
    view->button = AnimatedPart(root);
    view->ownedMark = UiChild(root, "Owned");
    view->ownedLabel = Label(root, "OwnedLabel");
    auto* row = root->AddComponent<ShopGoodsRow>();
    row->view = view;
    // The name label is a field of the row component, not of the view, so it can be filled only
    // once the row exists.
    row->nameLabel = NameLabel(root, "Name");
}

void BuildHeader(eng::GameObject* root) {
    auto* view = root->AddComponent<ShopHeaderView>();
    view->backing = UiChild(root, "Backing");
    view->titleLabel = Label(root, "Title");
    view->moneyCaption = Label(root, "MoneyCaption");
    view->moneyLabel = Label(root, "Money");
    // The help label below is a child of this button, so it moves and hides together with it.
    view->backButton = PointerButton(root, "Back", kBackX, kBackY);
    view->helpLabel = Label(view->backButton->gameObject(), "Help");
    view->detailArea = UiChild(root, "Details");
    view->popupLayer = UiChild(root, "Popups");
    root->AddComponent<ShopHeader>()->view = view;
}

// The count popup (the purchase popup is the same): prompt, name, the count between its arrows and their
// hold areas, the total, a value, and the two answers.
void BuildQuantityPopup(eng::GameObject* root) {
    auto* view = root->AddComponent<QuantityPopupView>();
    view->promptLabel = Label(root, "Prompt");
    view->nameLabel = NameLabel(root, "Name");
    view->moneyCaption = Label(root, "MoneyCaption");
    view->secondCaption = Label(root, "SecondCaption");
    view->countLabel = Label(root, "Count");
    view->totalLabel = Label(root, "Total");
    view->valueCaption = Label(root, "ValueCaption");
    view->valueLabel = Label(root, "Value");
    // The arrows show whether a step moves; the hold areas over them take the pointer.
    view->upArrow = UiChild(root, "UpArrow")->AddComponent<eng::Button>();
    // Neither arrow gets an image or a place here, unlike the hold areas made next.
    view->downArrow = UiChild(root, "DownArrow")->AddComponent<eng::Button>();
    // Each tuple carries the address of a view field, so the assignment through the pointer at the
    // end of the loop fills the view itself; a tuple holding the field's value would only change a
    // copy. Both areas share x 960, up at y 640 and down at y 440.
    for (auto [hold, name, y] :
         {std::tuple{&view->upHold, "UpHold", SamplePointerShopPrefabs::kPopupUpY},
          std::tuple{&view->downHold, "DownHold", SamplePointerShopPrefabs::kPopupDownY}}) {
        eng::GameObject* area = UiChild(root, name);
        area->AddComponent<eng::Image>();
        PlaceUiObject(area, SamplePointerShopPrefabs::kPopupArrowX, y, kShopButtonWidth, kShopButtonHeight);
        *hold = area->AddComponent<PressHoldEvents>();
    }
    // The first answer is the cancelling one and the second decides; swapping the two fields would
    // turn the popup's answers around while the buttons stayed in place.
    view->firstAnswer = PointerButton(root, "Cancel", SamplePointerShopPrefabs::kPopupCancelX,
                                      SamplePointerShopPrefabs::kPopupAnswerY);
    view->firstAnswerLabel = Label(view->firstAnswer->gameObject(), "Label");
    view->secondAnswer = PointerButton(root, "Decide", SamplePointerShopPrefabs::kPopupDecideX,
                                       SamplePointerShopPrefabs::kPopupAnswerY);
    view->secondAnswerLabel = Label(view->secondAnswer->gameObject(), "Label");
    root->AddComponent<QuantityPopup>()->view = view;
}

// Uses the same two answer places as the count popup, so cancel is at (800, 300) and confirm at
// (1120, 300) in both.
void BuildYesNoPopup(eng::GameObject* root) {
    auto* view = root->AddComponent<YesNoPopupView>();
    view->title = NameLabel(root, "Title");
    view->message = NameLabel(root, "Message");
    view->firstLabel = Label(root, "First");
    view->secondLabel = Label(root, "Second");
    view->thirdLabel = Label(root, "Third");
    view->cancelButton = PointerButton(root, "Cancel", SamplePointerShopPrefabs::kPopupCancelX,
                                       SamplePointerShopPrefabs::kPopupAnswerY);
    view->cancelLabel = Label(view->cancelButton->gameObject(), "Label");
    view->confirmButton = PointerButton(root, "Confirm", SamplePointerShopPrefabs::kPopupDecideX,
                                        SamplePointerShopPrefabs::kPopupAnswerY);
    view->confirmLabel = Label(view->confirmButton->gameObject(), "Label");
    root->AddComponent<YesNoPopup>()->view = view;
}

// A member panel: its body slides from the start anchor to the end anchor and holds the row list.
void BuildDetailPanel(eng::GameObject* root) {
    auto* view = root->AddComponent<ShopDetailPanelView>();
    // The list and the frame hang under the body and travel with it, while the two anchors hang
    // under the root and stay still during the slide. An anchor placed under the body would move
    // along with what it is meant to guide.
    eng::GameObject* body = UiChild(root, "Body");
    view->body = body->transform();
    view->listParent = UiChild(body, "List")->transform();
    view->frame = UiChild(body, "Frame");
    eng::GameObject* start = UiChild(root, "Start");
    // Only the start anchor is moved, 600 to the right in the root's space; the end anchor keeps
    // the place it is made with.
    start->transform()->set_localPosition({kDetailStartX, 0.0f, 0.0f});
    view->startAnchor = start->transform();
    view->endAnchor = UiChild(root, "End")->transform();
    root->AddComponent<ShopDetailPanel>()->view = view;
}

// A row for display: it gets no button, no face and no place of its own here.
void BuildMemberRow(eng::GameObject* root) {
    auto* view = root->AddComponent<ShopMemberRowView>();
    view->nameLabel = Label(root, "Name");
    view->upMark = UiChild(root, "Up");
    view->downMark = UiChild(root, "Down");
    view->equippedMark = UiChild(root, "Equipped");
    view->statusLabel = Label(root, "Status");
    root->AddComponent<ShopMemberRow>()->view = view;
}

// Builds one party member's row with its slots and returns the row component for the caller to
// store. The index counts from 0 at the top.
EquipCompareRow* BuildTargetRow(eng::GameObject* parent, std::size_t index) {
    eng::GameObject* object = UiChild(parent, "Member");
    const float y = kTargetRowY - kTargetRowPitch * static_cast<float>(index);
    auto* row = object->AddComponent<EquipCompareRow>();
    auto* pair = object->AddComponent<title::LabelPair>();
    pair->first = Label(object, "Name");
    pair->second = Label(object, "Status");
    row->labels = pair;
    for (std::size_t s = 0; s < kTargetSlots; ++s) {
        eng::GameObject* slotObject = UiChild(object, "Slot");
        slotObject->AddComponent<eng::Image>();
        // The height is given to each slot, not to the row object, so the slot coordinates already
        // include the row's offset: row 2, slot 1 lands at (700 + 300, 800 - 2 * 150) = (1000,
        // 500). Placing the row object as well would shift its slots twice.
        PlaceUiObject(slotObject, kTargetRowX + kTargetSlotPitch * static_cast<float>(s), y, kShopButtonWidth,
                      kShopButtonHeight);
        auto* slotView = slotObject->AddComponent<popups::EquipSlotRowView>();
        slotView->iconLabel = NameLabel(slotObject, "Label");
        slotView->button = AnimatedPart(slotObject);
        auto* slot = slotObject->AddComponent<popups::EquipSlotRow>();
        slot->view = slotView;
        // Slots are appended from left to right, so the index in slotRows matches the column.
        row->slotRows.emplace_back(slot);
    }
    return row;
}

void BuildEquipTargetList(eng::GameObject* root) {
    auto* view = root->AddComponent<EquipTargetListView>();
    view->iconLabel = NameLabel(root, "Name");
    // The five labels share the object name "Value" and can be told apart only by the view's
    // fields; the loop goes over the fields' addresses to fill them in place.
    for (auto* label : {&view->label1, &view->label2, &view->label3, &view->label4, &view->label5})
        *label = Label(root, "Value");
    view->decideButton =
        PointerButton(root, "Decide", SamplePointerShopPrefabs::kDecideX, SamplePointerShopPrefabs::kDecideY);
    view->decideLabel = Label(view->decideButton->gameObject(), "Label");
    view->descriptionLabel = Label(root, "Description");
    view->footer = Label(root, "Footer");
    auto* list = root->AddComponent<EquipTargetList>();
    list->view = view;
    eng::GameObject* rows = UiChild(root, "Rows");
    // Always makes four rows, whatever the size of the party, with the topmost one first in
    // memberRows.
    for (std::size_t i = 0; i < kTargetRows; ++i)
        list->memberRows.emplace_back(BuildTargetRow(rows, i));
}

// Tells whether the key is some shop type's asset prefix followed by the suffix. The comparison is
// exact, so a key with anything before or after does not match. The type that matched is not
// returned, which is why the shop types all share one build of each part.
bool IsGoodsKey(const std::string& key, const char* suffix) {
    for (const std::int32_t type : {1, 2, 3, 4, ShopRules::kSpecialCategory})
        if (key == ShopRules::GetCategoryAssetPrefix(type) + suffix)
            return true;
    return false;
}

}  // namespace

// Makes just the screen component and two bare areas; panels, header and popups have builders of
// their own, reached through PartBuilderOf.
void SamplePointerShopPrefabs::BuildScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<ShopScreen>();
    screen->panelArea = UiChild(root, "Panels");
    screen->headerArea = UiChild(root, "HeaderArea");
}

// The returned builder is not run here, so asking for a key creates no objects. An empty result
// means the prefab is not one of the shop's, and a caller can test for that before using it.
eng::PrefabCatalog::Builder SamplePointerShopPrefabs::PartBuilderOf(const std::string& group,
                                                                    const std::string& key) {
    // The group is checked first, so an equal key in another group is never taken for a shop part.
    if (group != ShopScreen::kPrefabGroup)
        return nullptr;
    // Goods panels, goods rows and member rows have one key per shop type, hence the suffix
    // checks; the keys after them are single fixed names.
    if (IsGoodsKey(key, ShopScreen::kGoodsPanelSuffix))
        return BuildGoodsPanel;
    if (IsGoodsKey(key, ShopGoodsPanel::kRowSuffix))
        return BuildGoodsRow;
    if (IsGoodsKey(key, ShopDetailPanel::kMemberRowSuffix))
        return BuildMemberRow;
    if (key == ShopScreen::kHeaderKey)
        return BuildHeader;
    if (key == ShopScreen::kQuantityPopupKey || key == ShopScreen::kPurchasePopupKey)
        return BuildQuantityPopup;
    if (key == ShopScreen::kYesNoPopupKey)
        return BuildYesNoPopup;
    if (key == ShopScreen::kDetailPanelKey || key == ShopScreen::kWideDetailPanelKey)
        return BuildDetailPanel;
    // The row list needs nothing but its root, so its builder does nothing. It must still be a
    // real builder, because null would say that the key is unknown.
    if (key == ShopDetailPanel::kRowListKey)
        return [](eng::GameObject*) {};
    if (key == ShopScreen::kEquipTargetListKey)
        return BuildEquipTargetList;
    return nullptr;
}

}  // namespace game
