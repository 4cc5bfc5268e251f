/*
 * Moves a text upwards by interpolating the content's anchored position between a start and an end
 * worked out from the layout. The work sits in state callbacks: prepare hands the stored settings
 * to the view, scroll moves the content on each tick, and end places it exactly before asking for
 * finished. The public controls mostly request a state, so their effect comes through Tick.
 * Settings must be given once the idle state has been entered, because that entry puts the
 * defaults back.
 */
#include "game/ui/panels/ScrollTextRoll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/panels/ScrollTextView.h"

namespace game {

namespace {
// End modes that add viewport height to the distance; a mode matching neither adds nothing.
constexpr std::int32_t kWholeViewport = 0;
constexpr std::int32_t kHalfViewport = 1;
}  // namespace

void ScrollTextRoll::Init() {
    if (view)
        view->ShowLines();
    // The state callbacks are added once per object, while the return to idle below happens on
    // every Init.
    if (!registered_) {
        registered_ = true;
        RegisterStates();
    }
    states_.Reset(kIdle);
}

void ScrollTextRoll::RegisterStates() {
    StateMachine<std::int32_t>& machine = states_.Machine();
    // Entering idle drops the settings and puts the duration back to 1, so text or duration set
    // before this entry is lost.
    machine.AddState(kIdle, [this] {
        current_ = {};
        duration_ = 1.0f;
        settings_ = ScrollTextSettings{};
        if (view)
            view->SetText(std::string());
        ResetOffset();
    });
    machine.AddState(
        kPrepare,
        [this] {
            startTime_ = 0.0f;
            current_ = {};
            if (view) {
                // The text goes first: it rebuilds the labels, and the size, colour and alignment
                // after it apply only to labels that exist by then.
                view->SetText(settings_.GetText());
                view->SetFontSize(settings_.GetFontSize());
                view->SetColor(settings_.GetColor());
                view->SetAlignment(settings_.GetAlignment());
                if (view->offsetsRect) {
                    // Offsets are cut towards zero to whole units: 12.7 becomes 12 and -3.9
                    // becomes -3.
                    const std::array<float, 4>& o = settings_.GetOffsets();
                    view->SetOffsets(std::trunc(o[0]), std::trunc(o[1]), std::trunc(o[2]), std::trunc(o[3]));
                }
            }
            // StartScroll runs after one yield of the coroutine, while the move to scroll is
            // requested right here; start_ is therefore not set inside this callback.
            StartCoroutine(InvokeNextFrame([this] { StartScroll(); }));
            states_.Request(kScroll);
        },
        [] {}, [] {});
    machine.AddState(
        kScroll, [this] { EnterScroll(); }, [this] { UpdateScroll(); }, [] {});
    machine.AddState(kPaused);
    machine.AddState(
        kEnd,
        [this] {
            // The last scroll update stops without moving the content, and a skip can come from
            // anywhere on the way, so the end position is written here for both.
            current_.y = end_.y;
            if (view && view->contentRect)
                view->contentRect->set_anchoredPosition({current_.x, end_.y});
            states_.Request(kFinished);
        },
        [] {}, [] {});
    machine.AddState(
        kFinished, [] {}, [] {}, [] {});
}

void ScrollTextRoll::StartScroll() {
    ResetOffset();
    start_ = {view && view->contentRect ? view->contentRect->anchoredPosition().x : 0.0f, 0.0f};
}

void ScrollTextRoll::EnterScroll() {
    eng::RectTransform* content = view ? view->contentRect.get() : nullptr;
    eng::RectTransform* viewport = view ? view->viewportRect.get() : nullptr;
    end_.x = content != nullptr ? content->anchoredPosition().x : 0.0f;
    end_.y = content != nullptr ? content->rect().height : 0.0f;
    const float viewportHeight = viewport != nullptr ? viewport->rect().height : 0.0f;
    // With a text 600 high in a viewport of 400, the end is 1000 for the whole viewport, 800 for
    // half and 600 for other modes.
    if (settings_.GetEndMode() == kWholeViewport)
        end_.y += viewportHeight;
    else if (settings_.GetEndMode() == kHalfViewport)
        end_.y += viewportHeight * 0.5f;
    // Taken on every entry, including the one after a pause, so the elapsed time starts from zero
    // again on resume.
    startTime_ = eng::Time::timeSinceLevelLoad();
}

void ScrollTextRoll::UpdateScroll() {
    // A duration of 0 or less has no time to scroll over: the roll is at its end at once (0 / 0 would
    // never reach it).
    const float t = duration_ <= 0.0f
                        ? 1.0f
                        : std::clamp((eng::Time::timeSinceLevelLoad() - startTime_) / duration_, 0.0f, 1.0f);
    // From 0 to 1000 over 10 seconds, 4 seconds give t = 0.4 and a y of 400.
    const eng::Vector2 position{start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t};
    current_ = position;
    // An end height of 0, as with no content and no viewport, is reached in the first update.
    if (position.y >= end_.y) {
        states_.Request(kEnd);
        return;
    }
    if (view && view->contentRect)
        view->contentRect->set_anchoredPosition(position);
}

void ScrollTextRoll::SetData(std::int32_t endMode, std::string text, std::int32_t fontSize,
                             std::uint32_t packedColour, std::int32_t alignment,
                             const std::array<float, 4>& offsets) {
    // Only stored here: the text and its look reach the view when prepare is entered, and the end
    // mode is read when scroll is entered.
    settings_.SetEndMode(endMode);
    settings_.SetText(std::move(text));
    settings_.SetFontSize(fontSize);
    settings_.SetColor(packedColour);
    settings_.SetAlignment(alignment);
    settings_.SetOffsets(offsets);
}

void ScrollTextRoll::Play() {
    const std::int32_t state = states_.Current();
    // A roll that is under way or paused ignores Play, so a repeated call can't restart it.
    if (state == kIdle || state == kFinished)
        states_.Request(kPrepare);
}

void ScrollTextRoll::Pause() {
    if (states_.Current() == kScroll)
        states_.Request(kPaused);
}

void ScrollTextRoll::Resume() {
    if (states_.Current() == kPaused)
        states_.Request(kScroll);
}

void ScrollTextRoll::SkipToEnd() {
    // Skipping works only while scrolling; a paused roll has to be resumed first.
    if (states_.Current() == kScroll)
        states_.Request(kEnd);
}

void ScrollTextRoll::Reset() {
    ResetOffset();
    if (view)
        view->SetText(std::string());
    states_.Reset(kIdle);
}

bool ScrollTextRoll::IsRunning() const {
    return states_.EitherIn(kPrepare, kPaused);
}

bool ScrollTextRoll::IsFinished() const {
    return states_.EitherIn(kFinished, kFinished);
}

void ScrollTextRoll::ResetOffset() {
    current_ = {};
    if (view && view->contentRect)
        view->contentRect->set_anchoredPosition({0.0f, 0.0f});
}

eng::Routine ScrollTextRoll::InvokeNextFrame(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

}  // namespace game
