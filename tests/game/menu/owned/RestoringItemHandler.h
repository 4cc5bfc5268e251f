#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/ItemEffectHandler.h"
#include "game/state/party/ItemUseSeams.h"

namespace item_use_test {

// Restores hit points, as the battle's restoring handler does; no change at the top.
class Restore : public game::ItemEffectHandler {
public:
    explicit Restore(std::int32_t amount) : amount_(amount) {}
    void Prepare(game::OwnedCharacter& character, const game::OwnedItem&) override {
        status_ = character.GetParameters();
        outcome_ = status_->GetCurrentHp() < status_->GetMaxHp() ? 0 : kNoChange;
    }
    void Finish() override {
        status_->SetCurrentHp(std::min(status_->GetMaxHp(), status_->GetCurrentHp() + amount_));
    }
    std::int32_t GetOutcome() const override { return outcome_; }

private:
    std::int32_t amount_;
    game::PartyMemberStatus* status_ = nullptr;
    std::int32_t outcome_ = kNoChange;
};

// Installs Restore for effect kind 1 (its first value the amount); other kinds have no handler.
inline void InstallRestoringHandler() {
    game::ItemUseSeams::Current().createHandler = [](std::int32_t kind, std::int32_t a, std::int32_t,
                                                     std::int32_t, std::int32_t) {
        return kind == 1 ? std::make_unique<Restore>(a) : std::unique_ptr<game::ItemEffectHandler>();
    };
}

}  // namespace item_use_test
