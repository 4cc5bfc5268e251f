#pragma once

#include <cstdint>
#include <memory>

#include "game/data/rules/ActionResult.h"
#include "game/data/rules/ActionResultExtra.h"
#include "game/data/rules/ActionResultFlags.h"

namespace game {

// The result every battle computation creates and fills, usually once with Set; appliers may overwrite the
// amount, add lists or copy it into another result. Amounts are capped by the damage-cap game constant,
// read at each store (0 while the constant is missing, so a capped positive amount then stores 0). The
// kinds are one int: the named ones below, 5 MP damage, 6 MP recovery, 7 never displayed and 255 hidden;
// the calculator's codes (1 a critical hit) pass through unchanged.
class BasicActionResult final : public ActionResult, public ActionResultFlags, public ActionResultExtra {
public:
    // The outcome kinds.
    static constexpr std::int32_t RecordList = -1;  // the constructor's kind: a list of records, no amount
    static constexpr std::int32_t Hit = 0;
    static constexpr std::int32_t Critical = 1;
    static constexpr std::int32_t Miss = 2;
    static constexpr std::int32_t Nullified = 3;
    static constexpr std::int32_t Recovery = 4;
    static constexpr std::int32_t MpDamage = 5;
    static constexpr std::int32_t MpRecovery = 6;
    static constexpr std::int32_t NeverDisplayed = 7;
    static constexpr std::int32_t Hidden = 255;

    // The game constant that caps amounts.
    static constexpr const char* kResultCapKey = "DamageCap";

    // Kind and second kind -1, an empty list, everything else 0.
    BasicActionResult();

    // The cap now: int 1 of the cap constant, 0 when it is missing.
    static std::int32_t GetResultCap();

    void Set(std::int32_t value, std::int32_t kind, std::int32_t subValue,
             const ActionResult::Records* records, bool uncapped) override;
    void SetSecond(std::int32_t value, std::int32_t kind, bool uncapped) override;
    // The other's amount capped, its kind, sub value, list (the same list object) and uncapped switch; its
    // flags when it has them (else both 0) and its extra when it has one (else this extra stays).
    void CopyFrom(const ActionResult& other) override;
    std::int32_t GetValue(bool allowOverCap) const override;
    void SetValue(std::int32_t value) override { value_ = value; }
    std::int32_t GetKind() const override { return kind_; }
    std::int32_t GetSubValue() const override { return subValue_; }
    const ActionResult::Records& GetList() const override { return *list_; }
    std::shared_ptr<ActionResult::Records> ShareList() const override { return list_; }
    bool IsUncapped() const override { return uncapped_; }
    void AddListOf(const ActionResult& other) override;
    std::int32_t GetSecondValue(bool allowOverCap) const override;
    std::int32_t GetSecondKind() const override { return secondKind_; }

    void SetFlags(std::uint8_t flagA, std::uint8_t flagB) {
        flagA_ = flagA;
        flagB_ = flagB;
    }
    std::uint8_t GetFlagA() const override { return flagA_; }
    std::uint8_t GetFlagB() const override { return flagB_; }
    void SetExtra(std::int32_t extra) override { extra_ = extra; }
    std::int32_t GetExtra() const override { return extra_; }

private:
    std::int32_t CappedRead(std::int32_t stored, bool allowOverCap) const;

    std::int32_t value_ = 0;
    std::int32_t kind_ = RecordList;
    std::int32_t subValue_ = 0;
    std::int32_t extra_ = 0;
    std::uint8_t flagA_ = 0;
    std::uint8_t flagB_ = 0;
    bool uncapped_ = false;
    std::shared_ptr<ActionResult::Records> list_;
    std::int32_t secondValue_ = 0;
    std::int32_t secondKind_ = RecordList;
};

}  // namespace game
