/*
 * Fills, colours and slides one row of an item list. A record enters through SetData, which keeps
 * a copy and hands its texts to the view. A click travels the other way, from the button through
 * OnClick to the stored action, with that copy as its argument. Setup has to come first, since it
 * resets the view and binds the button. The selected and marked flags are kept beside the
 * animator's bools, so the selected look can be written again later. The slides are coroutines
 * that move only the content root, measured from the rest position.
 */
#include "game/menu/items/ItemListRow.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {

// Without a message table the result is an empty string, so a row can be cleared before the table
// exists.
std::string Text(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void Show(eng::Text* text, bool visible) {
    UiExtensions::SetComponentActive(text, visible);
}

void ClearText(eng::Text* text) {
    if (text == nullptr)
        return;
    Show(text, false);
    text->set_text("");
    text->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
}

}  // namespace

// --- the view -------------------------------------------------------------------------------------------

void ItemListRowView::Clear() {
    if (label) {
        label->Clear();
        UiExtensions::SetComponentActive(label.get(), false);
    }
    ClearText(countText.get());
    ClearText(countCaption.get());
    ClearText(fixedTextA.get());
    ClearText(fixedTextB.get());
    UiExtensions::SetObjectActive(marker.get(), false);
    if (secondCount)
        UiViewUtil::ResetLabel(secondCount.get(), UiColorTable::Get(UiColorTable::kNormalText));
    if (header) {
        // Hidden, yet given its caption already, so that ShowOptionalParts only has to switch it
        // on.
        Show(header.get(), false);
        header->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
        header->set_text(Text(MessageKeys::MoneyCaption));
    }
}

// Clear has to run first: it blanks the caption and the two fixed texts, and the Show calls after
// it write them again. Afterwards the count is visible but empty until SetCountText, and the
// marker stays hidden.
void ItemListRowView::Reset() {
    Clear();
    ShowLabel(true);
    Show(countText.get(), true);
    ShowCountCaption();
    ShowFixedTextA();
    ShowFixedTextB();
    ShowOptionalParts();
}

void ItemListRowView::SetName(const std::string& name) {
    TextMarkup::SetTextStripped(label.get(), name, true);
}

// Both count texts get the same string, so SetAltCountMode can swap which one is seen without
// knowing the number.
void ItemListRowView::SetCountText(const std::string& text) {
    UiExtensions::SetTextSafe(countText.get(), text);
    UiExtensions::SetTextSafe(secondCount.get(), text);
}

void ItemListRowView::SetLabelColor(std::uint32_t packed) {
    if (label)
        label->SetColor(packed);
}

void ItemListRowView::SetCountColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(countText.get(), UiColorTable::Unpack(packed));
}

void ItemListRowView::ApplyKindLook(const ItemRowRecord& record) {
    // SetData does not apply this look. It belongs after SetData, whose ShowCount would switch the
    // count and its caption on again.
    SetAltCountMode(record.kind == ItemListRow::kAltKind);
}

void ItemListRowView::SetAltCountMode(bool alt) {
    Show(secondCount.get(), alt);
    Show(countCaption.get(), !alt);
    Show(countText.get(), !alt);
}

void ItemListRowView::SetCountVisible(bool visible) {
    Show(countCaption.get(), visible);
    Show(countText.get(), visible);
}

void ItemListRowView::ShowCount() {
    Show(countText.get(), true);
    Show(countCaption.get(), true);
    ShowLabel(true);
}

// Replaces the name with a fixed caption, so it must run after SetName, as it does in SetData; the
// other way round the name would overwrite the caption.
void ItemListRowView::ShowUnavailable() {
    ShowLabel(true);
    if (label) {
        label->SetIcon(nullptr);
        UiExtensions::SetTextSafe(label->label.get(), Text(MessageKeys::ItemRowCaption));
    }
    SetCountVisible(false);
}

void ItemListRowView::ShowCountCaption() {
    Show(countText.get(), true);
    Show(countCaption.get(), true);
    UiExtensions::SetTextSafe(countCaption.get(), Text(MessageKeys::ColonMark));
}

void ItemListRowView::ShowFixedTextA() {
    Show(fixedTextA.get(), true);
    UiExtensions::SetTextSafe(fixedTextA.get(), kFixedTextA);
}

void ItemListRowView::ShowFixedTextB() {
    Show(fixedTextB.get(), true);
    UiExtensions::SetTextSafe(fixedTextB.get(), kFixedTextB);
}

void ItemListRowView::ShowOptionalParts() {
    Show(secondCount.get(), true);
    Show(header.get(), true);
}

void ItemListRowView::ShowLabel(bool visible) {
    UiExtensions::SetComponentActive(label.get(), visible);
    if (label)
        UiExtensions::SetComponentActive(label->label.get(), visible);
}

void ItemListRowView::SetMarkerVisible(bool visible) {
    UiExtensions::SetObjectActive(marker.get(), visible);
}

// --- the row --------------------------------------------------------------------------------------------

void ItemListRow::Setup(ClickAction action) {
    // May be called again on a used row: the action is replaced and BindClick leaves a single
    // listener. The last record stays until the next SetData.
    onClick = std::move(action);
    if (view)
        view->Reset();
    BindClick();
    restPosition_ = {};
    selected_ = false;
    marked_ = false;
}

void ItemListRow::SetData(const ItemRowRecord* record, bool freeCountOnly) {
    // A null record changes nothing; the row goes on showing and reporting the one before.
    if (record == nullptr)
        return;
    // Copied before the view is tested, so data() is right even for a row without a view.
    data_ = *record;
    // With 5 owned and 2 held the row shows 3 when only free ones count, otherwise 5.
    const std::int32_t count = freeCountOnly ? record->ownedCount - record->heldCount : record->ownedCount;
    if (!view)
        return;
    view->SetName(record->name);
    view->SetCountText(std::to_string(count));
    if (record->state == kUnavailableState)
        view->ShowUnavailable();
    else
        view->ShowCount();
    const bool alt = record->kind == kAltKind;
    UiExtensions::SetObjectActive(view->normalKindObject.get(), !alt);
    UiExtensions::SetObjectActive(view->kind5Object.get(), alt);
}

void ItemListRow::SetSelected(bool on) {
    // The flag below is stored even when there is no view or animator, so selected() does not
    // depend on the look.
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelected, on);
    selected_ = on;
}

void ItemListRow::SetMarked(bool on) {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kMarked, on);
    marked_ = on;
}

void ItemListRow::SetButtonEnabled(bool on) {
    if (view && view->button)
        view->button->set_enabled(on);
}

void ItemListRow::SetInteractable(bool on) {
    if (view && view->button)
        view->button->set_interactable(on);
}

void ItemListRow::SetCountVisible(bool visible) {
    if (view)
        view->SetCountVisible(visible);
}

void ItemListRow::SetMarkerVisible(bool visible) {
    if (view)
        view->SetMarkerVisible(visible);
}

void ItemListRow::SetNormalColor() {
    if (!view)
        return;
    view->SetLabelColor(UiColorTable::Get(UiColorTable::kNormalText));
    view->SetCountColor(UiColorTable::Get(UiColorTable::kNormalText));
}

void ItemListRow::SetDisabledColor() {
    if (!view)
        return;
    view->SetLabelColor(UiColorTable::Get(UiColorTable::kDimmed));
    view->SetCountColor(UiColorTable::Get(UiColorTable::kDimmed));
}

void ItemListRow::SetEnabledLook(bool enabled) {
    // Changes the colours and this flag only. Whether the row can be pressed is set apart, by
    // SetButtonEnabled and SetInteractable.
    enabledLook_ = enabled;
    if (enabled)
        SetNormalColor();
    else
        SetDisabledColor();
}

// Undoes a slide out, which leaves the content root kSlideDistance away from its rest position.
void ItemListRow::RestorePosition() {
    if (view && view->contentRoot)
        view->contentRoot->transform()->set_localPosition(restPosition_);
}

void ItemListRow::BindClick() {
    if (!view || !view->button)
        return;
    // Without this a row set up twice would report each click twice. It also drops listeners that
    // others put on the button.
    view->button->onClick.RemoveAllListeners();
    view->button->onClick.AddListener([this] { OnClick(); });
}

void ItemListRow::RestoreSelectedLook() {
    if (selected_ && view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelected, true);
}

void ItemListRow::OnClick() {
    // A click before the first SetData is ignored. The action receives a reference to the row's
    // own copy, so if it calls SetData on this same row it must first take what it still needs.
    if (onClick && data_)
        onClick(*data_);
}

eng::GameObject* ItemListRow::GetSecondAnchor() const {
    const ItemListRowView* parts = view.get();
    return parts != nullptr && parts->button ? parts->button->gameObject() : nullptr;
}

// Offsets are added to the rest position's x; y and z stay. With rest at 0, SlideInFromRight runs
// from x 1000 to x 0 in 0.2 seconds.
eng::Routine ItemListRow::Slide(float fromOffset, float toOffset, std::function<void()> done) {
    eng::GameObject* target = view ? view->contentRoot.get() : nullptr;
    const eng::Vector3 rest = restPosition_;
    return MoveLocal(target, {rest.x + fromOffset, rest.y, rest.z}, {rest.x + toOffset, rest.y, rest.z},
                     kSlideSeconds, std::move(done));
}

eng::Routine ItemListRow::SlideOutLeft(std::function<void()> done) {
    return Slide(0.0f, -kSlideDistance, std::move(done));
}

eng::Routine ItemListRow::SlideInFromLeft(std::function<void()> done) {
    return Slide(-kSlideDistance, 0.0f, std::move(done));
}

eng::Routine ItemListRow::SlideOutRight(std::function<void()> done) {
    return Slide(0.0f, kSlideDistance, std::move(done));
}

eng::Routine ItemListRow::SlideInFromRight(std::function<void()> done) {
    return Slide(kSlideDistance, 0.0f, std::move(done));
}

// A null target, or one destroyed on the way, is simply no longer moved: the time still runs out
// and the done action still runs, so a caller waiting on it is not left hanging. Stopping the
// routine early skips the done action.
eng::Routine ItemListRow::MoveLocal(eng::GameObject* target, eng::Vector3 from, eng::Vector3 to,
                                    float duration, std::function<void()> done) {
    static const eng::AnimationCurve easeInOut({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    eng::Ref<eng::GameObject> object(target);
    // Captures the held reference by reference, which works because both live in the coroutine's
    // frame across the yields.
    const auto place = [&object, from, to](float t) {
        if (object)
            object->transform()->set_localPosition(from + (to - from) * easeInOut.Evaluate(t));
    };
    float elapsed = 0.0f;
    // Puts the target on its starting point before the first yield, so no frame in between shows
    // it at its old place.
    place(0.0f);
    while (elapsed < duration) {
        co_yield nullptr;
        elapsed += eng::Time::deltaTime();
        // The time share is capped at 1: with a duration of 0.2, elapsed 0.15 gives 0.75, and a
        // long frame that reaches 0.23 gives 1 and not 1.15.
        place(elapsed < duration ? elapsed / duration : 1.0f);
    }
    // Needed for a duration of zero or less, where the loop never runs and this call alone reaches
    // the end point.
    place(1.0f);
    if (done)
        done();
}

}  // namespace game::items
