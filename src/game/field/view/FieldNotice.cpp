#include "game/field/view/FieldNotice.h"

#include "engine/core/Time.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kShowing = 1;
constexpr std::int32_t kClosing = 2;

}  // namespace

FieldNotice::FieldNotice() : states_(std::make_unique<StateMachine<std::int32_t>>()) {
    states_->AddState(kIdle);
    states_->AddState(
        kShowing, [this] { EnterShowing(); }, [this] { UpdateShowing(); });
    states_->AddState(kClosing, [this] { EnterClosing(); });
    states_->ChangeState(kIdle);
}

void FieldNotice::Show(std::string firstName, std::string secondName) {
    firstName_ = std::move(firstName);
    secondName_ = std::move(secondName);
    std::int32_t place = MessageKeys::FieldNoticeBoth;
    if (firstName_.empty())
        place = MessageKeys::FieldNoticeSecondOnly;
    else if (secondName_.empty())
        place = MessageKeys::FieldNoticeFirstOnly;
    const std::string& key = MessageKeys::At(place);
    if (MessageTable::HasInstance()) {
        MessageTable& messages = *MessageTable::Instance();
        messages.SetVariable(kFirstVariable, messages.Get(firstName_, true));
        messages.SetVariable(kSecondVariable, messages.Get(secondName_, true));
        messageKey_ = messages.GetAlias(key);
    } else {
        messageKey_ = key;
    }
    ++shows_;
    if (states_ != nullptr)
        states_->ChangeState(kShowing);
}

void FieldNotice::Close() {
    if (states_ != nullptr)
        states_->ChangeState(kClosing);
}

void FieldNotice::Stop() {
    if (states_ == nullptr)
        return;
    states_->Stop();
    states_ = nullptr;
}

bool FieldNotice::IsShowing() const {
    return states_ != nullptr && states_->CurrentKey() != kIdle;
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
    if (elapsed_ >= kShowSeconds)
        states_->ChangeState(kClosing);
}

void FieldNotice::EnterClosing() {
    BannerOverlayHost::Instance().Hide();
    states_->ChangeState(kIdle);
}

}  // namespace game
