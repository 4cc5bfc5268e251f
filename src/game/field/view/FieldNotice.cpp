/*
 * Shows a timed banner text made from one or two names. Show picks the message, fills its
 * variables and enters the showing state, whose enter step opens the banner and whose update step
 * counts the time. When the time is up, or on Close, the closing state hides the banner and
 * returns to idle. After Stop the state machine is gone, and the calls that would drive it do
 * nothing.
 */
#include "game/field/view/FieldNotice.h"

#include "engine/core/Time.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

constexpr std::int32_t kNoticeIdle = 0;
constexpr std::int32_t kNoticeShowing = 1;
constexpr std::int32_t kNoticeClosing = 2;

}  // namespace

FieldNotice::FieldNotice() : states_(std::make_unique<StateMachine<std::int32_t>>()) {
    states_->AddState(kNoticeIdle);
    states_->AddState(
        kNoticeShowing, [this] { EnterShowing(); }, [this] { UpdateShowing(); });
    states_->AddState(kNoticeClosing, [this] { EnterClosing(); });
    states_->ChangeState(kNoticeIdle);
}

void FieldNotice::Show(std::string firstName, std::string secondName) {
    firstName_ = std::move(firstName);
    secondName_ = std::move(secondName);
    std::int32_t place = MessageKeys::FieldNoticeBoth;
    // The first name is tested first, so two empty names end in the second-only text.
    if (firstName_.empty())
        place = MessageKeys::FieldNoticeSecondOnly;
    else if (secondName_.empty())
        place = MessageKeys::FieldNoticeFirstOnly;
    const std::string& key = MessageKeys::At(place);
    if (MessageTable::HasInstance()) {
        MessageTable& messages = *MessageTable::Instance();
        messages.SetVariable(kFirstVariable, messages.Get(firstName_, true));
        messages.SetVariable(kSecondVariable, messages.Get(secondName_, true));
        // The key is stored before the state change below because EnterShowing hands it to the
        // banner.
        messageKey_ = messages.GetAlias(key);
    } else {
        messageKey_ = key;
    }
    ++shows_;
    if (states_ != nullptr)
        states_->ChangeState(kNoticeShowing);
}

void FieldNotice::Close() {
    if (states_ != nullptr)
        states_->ChangeState(kNoticeClosing);
}

void FieldNotice::Stop() {
    if (states_ == nullptr)
        return;
    states_->Stop();
    states_ = nullptr;
}

bool FieldNotice::IsShowing() const {
    return states_ != nullptr && states_->CurrentKey() != kNoticeIdle;
}

void FieldNotice::Update() {
    if (states_ != nullptr)
        states_->Update();
}

void FieldNotice::EnterShowing() {
    elapsed_ = 0.0f;
    BannerOverlayHost& banner = BannerOverlayHost::Instance();
    banner.SetText(messageKey_);
    banner.Show();
}

void FieldNotice::UpdateShowing() {
    elapsed_ += eng::Time::deltaTime();
    // At 1.99 seconds a frame of 0.02 brings the sum to 2.01 and closes the notice.
    if (elapsed_ >= kShowSeconds)
        states_->ChangeState(kNoticeClosing);
}

void FieldNotice::EnterClosing() {
    BannerOverlayHost::Instance().Hide();
    states_->ChangeState(kNoticeIdle);
}

}  // namespace game
