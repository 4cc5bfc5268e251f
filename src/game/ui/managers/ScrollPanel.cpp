/*
 * Turns page text into entries, builds a column of item copies from them and rolls that column
 * upwards. Play, Pause, Resume and SkipToEnd record a request; Step does the rolling and then
 * enters the requested state, so nothing moves unless Step is called. Building has to be over
 * before the rolling state is entered, because the distance to travel is measured there. Entering
 * idle puts the duration back to 1, so SetDuration belongs after Setup or Reset.
 */
#include "game/ui/managers/ScrollPanel.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/log/Log.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

constexpr std::int32_t kPanelIdle = 0;
constexpr std::int32_t kPanelStarting = 1;
constexpr std::int32_t kPanelRolling = 2;
constexpr std::int32_t kPanelPaused = 3;
constexpr std::int32_t kPanelEnding = 4;
constexpr std::int32_t kPanelFinished = 5;
constexpr int kItemsPerFrame = 5;
// The labels' colour before a text is set: opaque white.
constexpr std::uint32_t kLabelColour = 0xFFFFFFFFu;

// getline gives no field after a closing separator, so an empty one is added by hand: "a,b,"
// becomes "a", "b" and "". Empty text gives no parts at all.
std::vector<std::string> SplitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// Compares the whole field, so "01" or " 1" is refused. On refusal the alignment keeps the value
// it had.
bool ReadAlignment(const std::string& field, std::int32_t& alignment) {
    if (field != "1" && field != "2" && field != "3")
        return false;
    alignment = field[0] - '0';
    return true;
}

// Alignment 1, 2, 3 becomes the label's left, centre and right.
eng::TextAnchor AnchorOf(std::int32_t alignment) {
    // The clamp covers entries built in code rather than parsed: 0 becomes left and 7 becomes
    // right.
    return static_cast<eng::TextAnchor>(std::clamp(alignment - 1, 0, 2));
}

// The reset goes first so that the alignment and text set after it stand. A missing label is
// passed over, and its item still takes its place in the column.
void FillLabel(eng::Text* label, const std::vector<std::string>& keys, std::int32_t alignment) {
    if (label == nullptr)
        return;
    UiViewUtil::ResetLabel(label, kLabelColour);
    UiViewUtil::Show(label);
    label->set_alignment(AnchorOf(alignment));
    label->set_text(ScrollPanel::JoinTexts(keys));
}

}  // namespace

std::vector<ScrollEntry> ParseScrollEntries(std::string_view text) {
    std::vector<ScrollEntry> entries;
    std::size_t lineNumber = 0;
    for (std::string line : SplitOn(text, '\n')) {
        // Counts blank and comment lines too, so the number in the warning matches the line in the
        // page text.
        ++lineNumber;
        // Text with Windows line endings leaves a '\r' here, which would otherwise end up in the
        // last key.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> fields = SplitOn(line, '|');
        ScrollEntry entry;
        // The size test must stay first, as the later tests index the fields. The line
        // "1|1|name|3|cost" has five fields and gives kind 1 with "name" on the left and "cost" on
        // the right. The line "0|1|a|" has four, the last one empty, and is refused, while "0|1|"
        // is read as an entry without keys.
        bool read = fields.size() >= 3 && fields[0].size() == 1 && fields[0][0] >= '0' &&
                    fields[0][0] <= '2' && ReadAlignment(fields[1], entry.firstAlignment);
        if (read) {
            entry.kind = fields[0][0] - '0';
            entry.first = SplitOn(fields[2], ',');
            if (entry.kind == 1)
                read = fields.size() == 5 && ReadAlignment(fields[3], entry.secondAlignment);
            else
                read = fields.size() == 3;
            if (read && entry.kind == 1)
                entry.second = SplitOn(fields[4], ',');
        }
        if (!read) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("Scroll panel: page line {} does not read and is skipped: '{}'", lineNumber,
                            line));
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// With the texts "A", a lone separator and "B" the result is "A\n\nB", which shows one blank line
// between them. Without a message table the keys themselves serve as the texts.
std::string ScrollPanel::JoinTexts(const std::vector<std::string>& keys) {
    std::string joined;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string text = MessageTable::HasInstance() && MessageTable::Instance()
                                     ? MessageTable::Instance()->Get(keys[i], true)
                                     : keys[i];
        const bool bare = text.empty() || text == kLineSeparator;
        if (i + 1 < keys.size())
            joined += bare ? text : text + kLineSeparator;
        else if (!bare)
            joined += text;
    }
    return joined;
}

void ScrollPanel::RegisterCopiers() {
    eng::ComponentCopiers::RegisterParts<ScrollPanel>({}, &ScrollPanel::view);
    eng::ComponentCopiers::RegisterParts<ScrollPanelView>(
        {}, &ScrollPanelView::textTemplate, &ScrollPanelView::twoTextTemplate,
        &ScrollPanelView::imageTemplate, &ScrollPanelView::contentParent, &ScrollPanelView::viewport,
        &ScrollPanelView::content, &ScrollPanelView::canvasGroup);
    // The lambdas carry over plain values and the member pointers name the parts. The height has
    // to be carried over because AddItem reads it from the copy, not from the template.
    eng::ComponentCopiers::RegisterParts<ScrollTextItem>(
        [](const ScrollTextItem& original, ScrollTextItem& copy) { copy.height = original.height; },
        &ScrollTextItem::label);
    eng::ComponentCopiers::RegisterParts<ScrollTwoTextItem>(
        [](const ScrollTwoTextItem& original, ScrollTwoTextItem& copy) { copy.height = original.height; },
        &ScrollTwoTextItem::left, &ScrollTwoTextItem::right);
    eng::ComponentCopiers::RegisterParts<ScrollImageItem>(
        [](const ScrollImageItem& original, ScrollImageItem& copy) {
            copy.assetName = original.assetName;
            copy.alignment = original.alignment;
            copy.size = original.size;
        });
}

// Enters idle at once, without waiting for a Step. Before that the state is -1, from which Play
// does nothing.
void ScrollPanel::Setup() {
    ChangeState(kPanelIdle);
    requested_ = kPanelIdle;
}

// Roll runs before the comparison, so a roll that reaches the end enters the ending state in the
// same Step. One Step enters at most one state: the follow-up that starting and ending request on
// entry waits for the next Step.
void ScrollPanel::Step() {
    if (state_ == kPanelRolling)
        Roll();
    if (requested_ != state_)
        ChangeState(requested_);
}

void ScrollPanel::Play() {
    if (state_ == kPanelIdle || state_ == kPanelFinished)
        requested_ = kPanelStarting;
}

void ScrollPanel::Pause() {
    if (state_ == kPanelRolling)
        requested_ = kPanelPaused;
}

void ScrollPanel::Resume() {
    if (state_ == kPanelPaused)
        requested_ = kPanelRolling;
}

void ScrollPanel::SkipToEnd() {
    if (state_ == kPanelRolling)
        requested_ = kPanelEnding;
}

void ScrollPanel::Reset() {
    ResetPosition();
    ChangeState(kPanelIdle);
    requested_ = kPanelIdle;
}

// Looks at the request as well, so the panel counts as busy from the moment Play is accepted,
// before a Step takes it. The ending state is not busy; it already requests the finished one, so
// IsFinished is true there.
bool ScrollPanel::IsBusy() const {
    const auto busy = [](std::int32_t s) {
        return s == kPanelStarting || s == kPanelRolling || s == kPanelPaused;
    };
    return busy(state_) || busy(requested_);
}

bool ScrollPanel::IsFinished() const {
    return state_ == kPanelFinished || requested_ == kPanelFinished;
}

// Only the alpha changes, so a hidden panel stays active and keeps rolling.
void ScrollPanel::SetVisible(bool visible) {
    if (view && view->canvasGroup)
        view->canvasGroup->set_alpha(visible ? 1.0f : 0.0f);
}

// The state is stored before its entry action runs, and that action may set the next request.
// Callers that want no request left must clear it afterwards, as Setup and Reset do.
void ScrollPanel::ChangeState(std::int32_t state) {
    state_ = state;
    EnterState(state);
}

void ScrollPanel::EnterState(std::int32_t state) {
    switch (state) {
        case kPanelIdle:
            current_ = {0.0f, 0.0f};
            duration_ = 1.0f;
            SetContentPosition({0.0f, 0.0f});
            break;
        case kPanelStarting:
            startTime_ = 0.0f;
            current_ = {0.0f, 0.0f};
            StartCoroutine(SettleStart());
            requested_ = kPanelRolling;
            break;
        case kPanelRolling:
            // The content travels its own height plus one viewport: a column of 1000 in a viewport
            // of 600 ends at y = 1600. Items added after this point do not move the end.
            if (view && view->content) {
                const float viewport = view->viewport ? view->viewport->rect().height : 0.0f;
                end_ = {view->content->anchoredPosition().x, view->content->rect().height + viewport};
            }
            startTime_ = eng::Time::timeSinceLevelLoad();
            break;
        case kPanelEnding:
            // Roll does not write the position on the frame it reaches the end, and SkipToEnd may
            // come from anywhere on the way, so the content is put exactly on the end here.
            current_.y = end_.y;
            SetContentPosition({current_.x, end_.y});
            requested_ = kPanelFinished;
            break;
        // Paused and finished have no entry action, so the content stays where it was.
        default:
            break;
    }
}

// Waits a frame, then puts the content back to the top and takes that as the start of the roll.
eng::Routine ScrollPanel::SettleStart() {
    co_yield nullptr;
    ResetPosition();
    start_ = {view && view->content ? view->content->anchoredPosition().x : 0.0f, 0.0f};
}

void ScrollPanel::Roll() {
    // With a start of 0, an end of 1200 and a duration of 10, the position 2.5 seconds in is 0.25
    // * 1200 = 300. A duration of 0 or less counts as already over, which also avoids the
    // division.
    const float t = duration_ > 0.0f ? (eng::Time::timeSinceLevelLoad() - startTime_) / duration_ : 1.0f;
    const float w = std::clamp(t, 0.0f, 1.0f);
    const eng::Vector2 position{start_.x + (end_.x - start_.x) * w, start_.y + (end_.y - start_.y) * w};
    current_ = position;
    if (position.y >= end_.y)
        requested_ = kPanelEnding;
    else
        SetContentPosition(position);
}

void ScrollPanel::SetContentPosition(const eng::Vector2& position) {
    if (view && view->content)
        view->content->set_anchoredPosition(position);
}

void ScrollPanel::ResetPosition() {
    current_ = {0.0f, 0.0f};
    SetContentPosition({0.0f, 0.0f});
}

void ScrollPanel::ClearItems() {
    // A reference is empty when its item was destroyed elsewhere, so each one is tested before it
    // is destroyed here.
    for (const eng::Ref<eng::GameObject>& item : items_)
        if (item)
            eng::Object::Destroy(item.get());
    items_.clear();
    columnHeight_ = 0.0f;
    if (view && view->content)
        view->content->set_sizeDelta({view->content->sizeDelta().x, 0.0f});
}

void ScrollPanel::SetItems(const std::vector<ScrollEntry>& entries) {
    ClearItems();
    for (const ScrollEntry& entry : entries)
        AddItem(entry);
}

// Takes the entries by value because the coroutine still reads them after it yields, when the
// caller's list may be gone. Twelve entries pause after the fifth and the tenth.
eng::Routine ScrollPanel::BuildItems(std::vector<ScrollEntry> entries) {
    ClearItems();
    int made = 0;
    for (const ScrollEntry& entry : entries) {
        AddItem(entry);
        if (++made % kItemsPerFrame == 0)
            co_yield nullptr;
    }
}

void ScrollPanel::AddItem(const ScrollEntry& entry) {
    if (!view || entry.kind < 0 || entry.kind > 2)
        return;
    const eng::Ref<eng::GameObject>& source = entry.kind == 0   ? view->textTemplate
                                              : entry.kind == 1 ? view->twoTextTemplate
                                                                : view->imageTemplate;
    // Without a parent of their own the items go directly under the content.
    eng::Transform* parent = view->contentParent ? view->contentParent.get()
                             : view->content     ? view->content.get()
                                                 : nullptr;
    if (!source || parent == nullptr)
        return;
    eng::GameObject* item = eng::Instantiate(source.get(), parent);
    // Makes the item active even when its template is kept inactive.
    item->SetActive(true);
    float height = 0.0f;
    if (entry.kind == 0) {
        auto* text = item->GetComponent<ScrollTextItem>();
        // A copy without the expected component is destroyed before it is counted, so the column's
        // height and the item list stay as they were. The other two kinds do the same.
        if (text == nullptr)
            return eng::Object::Destroy(item);
        FillLabel(text->label.get(), entry.first, entry.firstAlignment);
        height = text->height;
    } else if (entry.kind == 1) {
        auto* pair = item->GetComponent<ScrollTwoTextItem>();
        if (pair == nullptr)
            return eng::Object::Destroy(item);
        FillLabel(pair->left.get(), entry.first, entry.firstAlignment);
        FillLabel(pair->right.get(), entry.second, entry.secondAlignment);
        height = pair->height;
    } else {
        auto* picture = item->GetComponent<ScrollImageItem>();
        if (picture == nullptr)
            return eng::Object::Destroy(item);
        picture->alignment = static_cast<std::int32_t>(AnchorOf(entry.firstAlignment));
        // A picture uses its first key alone; further keys are ignored.
        picture->assetName = entry.first.empty() ? std::string() : entry.first.front();
        height = picture->size.y;
    }
    // The column grows by the item; the content's height is the column's.
    columnHeight_ += height;
    // Two texts of height 48 and a picture of height 200 give 296. The width is left alone.
    if (view->content)
        view->content->set_sizeDelta({view->content->sizeDelta().x, columnHeight_});
    items_.emplace_back(item);
}

}  // namespace game
