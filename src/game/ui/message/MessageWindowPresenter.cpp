/*
 * Turns a message key into a configured, open message window. Showing a message remaps the key,
 * fetches text and speaker from the message table, finds the speaker's style in the master data,
 * parses the markup and hands the results to the shared window before opening it. The remapped key
 * is kept for the log until the window is closed through here. Close callbacks are held here too:
 * the window gets a small action that leads back to the presenter, which runs the stored callback
 * once.
 */
#include "game/ui/message/MessageWindowPresenter.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "engine/math/ColorUtility.h"
#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MessageKeyHook.h"
#include "game/data/hooks/MessageModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

namespace {
// The speaker styles and the accent messages: master tables 89 and 90.
using SpeakerStyleRecord = Table89Record;
using AccentMessageRecord = Table90Record;

// Null means no style: the speaker has no key, the master data or its table is absent, or no
// record matches. With duplicate records the first one wins. The pointer refers into the master
// table, so use it at once and do not store it.
const SpeakerStyleRecord* FindSpeakerStyle(const std::optional<std::string>& speakerKey) {
    if (!speakerKey || !MasterData::HasInstance())
        return nullptr;
    const auto* styles = MasterData::Instance()->GetAll<SpeakerStyleRecord>();
    if (styles == nullptr)
        return nullptr;
    for (const SpeakerStyleRecord& style : *styles)
        if (style.GetString0() == *speakerKey)
            return &style;
    return nullptr;
}

// Missing master data counts as no accent, so the message is shown in the normal colour.
bool IsAccentMessage(const std::string& key) {
    if (!MasterData::HasInstance())
        return false;
    const auto* accents = MasterData::Instance()->GetAll<AccentMessageRecord>();
    return accents != nullptr &&
           std::any_of(accents->begin(), accents->end(),
                       [&key](const AccentMessageRecord& r) { return r.GetString0() == key; });
}

bool HasKind(const std::vector<MarkupSegmentPtr>& segments, std::int32_t kind) {
    return std::any_of(segments.begin(), segments.end(),
                       [kind](const MarkupSegmentPtr& s) { return s != nullptr && s->Kind() == kind; });
}
}  // namespace

MessageWindowPresenter& MessageWindowPresenter::Instance() {
    static std::unique_ptr<MessageWindowPresenter> instance;
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<MessageWindowPresenter>();
    return *instance;
}

std::uint32_t MessageWindowPresenter::ParseColor(const std::string& text) {
    if (const std::optional<eng::Color32> color = eng::ColorUtility::TryParseHtmlString(text))
        return UiColorTable::Pack(color->r, color->g, color->b, color->a);
    return UiColorTable::Get(UiColorTable::kNormalText);
}

void MessageWindowPresenter::Show(const std::string& key, std::int32_t windowType, std::int32_t position,
                                  bool partVisible, std::int32_t placement, bool openFlag,
                                  std::int32_t displayMode, float offset) {
    const ServiceHub& hub = ServiceHub::Instance();
    const MessageKeyHook* keyHook = hub.Hook<MessageKeyHook>();
    // From here on the remapped key is used, for the texts as well as for the accent and plain
    // mode tests, so table entries must name the key after remapping.
    currentKey_ = keyHook != nullptr ? keyHook->RemapKey(key) : key;

    const eng::Ref<MessageTable>& messages = MessageTable::Instance();
    const std::string text = messages->Get(currentKey_);
    const std::string speaker = messages->GetSpeakerName(currentKey_);
    // The name found above is searched for, so a message without a speaker is warned about once.
    const SpeakerStyleRecord* style = FindSpeakerStyle(messages->FindMessageKeyOfSpeaker(speaker));
    const std::vector<MarkupSegmentPtr> segments = MarkupText::Parse(text);

    const eng::Ref<MessageWindow>& window = MessageWindow::Instance();
    window->SetWindowType(windowType);
    window->SetSpeakerName(speaker);

    // A segment of kind 4 can only turn the open flag on; without one the caller's flag stands.
    const bool openOverride = HasKind(segments, 4);
    // A segment of kind 5 comes first and gives 4. Failing that, window type 1 with a key in plain
    // mode gives 0, and otherwise the caller's mode is kept. A type 3 message passed with mode 1
    // therefore gets 4 with such a segment and 1 without.
    std::int32_t alignment = displayMode;
    if (HasKind(segments, 5)) {
        alignment = 4;
    } else if (windowType == 1) {
        const MessageModeHook* modeHook = hub.Hook<MessageModeHook>();
        if (modeHook != nullptr && modeHook->IsPlainMode(currentKey_))
            alignment = 0;
    }
    window->SetTextAlignment(alignment);

    if (style != nullptr) {
        window->SetNameColor(ParseColor(style->GetString1()));
        window->SetFace(style->GetString(2));
    } else {
        // The window is shared between messages, so colour and face are set here as well;
        // otherwise those of the previous speaker would stay.
        window->SetNameColor(UiColorTable::Get(UiColorTable::kNormalText));
        window->SetFace({});
    }
    // Position 0 asks for the type's default: 2 for window type 2, and 1 for the others. A nonzero
    // position is passed on unchanged.
    window->SetPosition(windowType, position != 0 ? position : (windowType == 2 ? 2 : 1));
    window->SetTextColor(
        UiColorTable::Get(IsAccentMessage(currentKey_) ? UiColorTable::kAccent : UiColorTable::kNormalText));
    window->SetHorizontalOffset(offset);
    window->SetNamePlatePosition(placement);
    window->Build(segments);
    window->SetPageCursorEnabled(partVisible);
    // Opening comes last, when the window already has its settings, its segments and its cursor
    // switch.
    window->Open(openOverride || openFlag);
}

void MessageWindowPresenter::Close() {
    MessageWindow::Instance()->Close();
    currentKey_.clear();
}

bool MessageWindowPresenter::IsOpen() const {
    // HasInstance is asked first here and in the queries below, so with no window the answer is
    // false and Instance is not called.
    return MessageWindow::HasInstance() && MessageWindow::Instance()->IsOpen();
}

bool MessageWindowPresenter::IsInState7Or8() const {
    return MessageWindow::HasInstance() && MessageWindow::Instance()->IsFinished();
}

bool MessageWindowPresenter::IsInState8() const {
    return MessageWindow::HasInstance() && MessageWindow::Instance()->IsWaitingForClose();
}

bool MessageWindowPresenter::IsInState3Or4() const {
    return MessageWindow::HasInstance() && MessageWindow::Instance()->IsAtPageEnd();
}

void MessageWindowPresenter::SetCloseCallback(std::function<void()> callback) {
    closeCallback_ = std::move(callback);
    // The action captures nothing and looks the presenter up when it runs, so it holds no pointer
    // that a static reset could leave dangling.
    MessageWindow::Instance()->SetCloseAction([] { MessageWindowPresenter::Instance().OnWindowClosed(); });
}

void MessageWindowPresenter::OnWindowClosed() {
    if (!closeCallback_)
        return;
    // The callback is taken out and the field cleared before the call, so it runs once, and a
    // callback that sets a new one does not have it wiped afterwards. The explicit null is needed
    // because a moved-from function has no defined content.
    std::function<void()> callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    callback();
}

// Goes by way of the window's action, which leads back to OnWindowClosed once SetCloseCallback has
// installed it.
void MessageWindowPresenter::FireCloseCallback() {
    MessageWindow::Instance()->RunCloseAction();
}

void MessageWindowPresenter::ResetWindowState() {
    MessageWindow::Instance()->Stop();
}

void MessageWindowPresenter::Proceed() {
    if (MessageWindow::HasInstance())
        MessageWindow::Instance()->Proceed();
}

void MessageWindowPresenter::SetExtraFlag(bool flag) {
    if (MessageWindow::HasInstance())
        MessageWindow::Instance()->SetExtraFlag(flag);
}

void MessageWindowPresenter::SetWindowValue(float value) {
    if (MessageWindow::HasInstance())
        MessageWindow::Instance()->SetWindowValue(value);
}

// Fetches and parses the current message again, since the segments from Show are not kept. Text
// from segments of kinds 0 and 7 is joined in order, and the other kinds are left out.
void MessageWindowPresenter::LogShown() const {
    std::string read;
    for (const MarkupSegmentPtr& segment : MarkupText::Parse(MessageTable::Instance()->Get(currentKey_)))
        if (segment != nullptr && (segment->Kind() == 0 || segment->Kind() == 7))
            read += segment->text;
    Log::Instance().Write(LogLevel::General, fmt::format("Message {}: {}", currentKey_, read));
}

void MessageWindowPresenter::SetVariableFromKey(const std::string& variable, const std::string& key) {
    const eng::Ref<MessageTable>& messages = MessageTable::Instance();
    // Tags are stripped first, so the variable carries plain text and brings no markup into the
    // messages that use it.
    messages->SetVariable(variable, TextMarkup::StripTags(messages->Get(key)));
}

}  // namespace game
