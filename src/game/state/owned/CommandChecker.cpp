/*
 * Answers whether a unit can use a command or an item, and with what value, through one shared
 * checker that is loaded by Setup and then queried. The checks read the pointers Setup stored, so
 * an answer belongs to the latest Setup and the objects must outlive the checks. Several checks
 * first refuse a unit that holds the refusing condition, and those that ask the variant's handler
 * have a fixed answer for when there is none. Each result is a fresh value, so no ids carry over
 * from one check to the next.
 */
#include "game/state/owned/CommandChecker.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/CommandCheckHandler.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/VariantImplRegistry.h"

namespace game {

namespace {

// Column numbers of the command record and the values compared with them. An item in the command's
// place is read by the same numbers, except for its cost, which has its own column.
constexpr int kCheckFreeColumn = 7;
constexpr std::int32_t kCheckFreeValue = 2;
constexpr int kCheckTestColumn = 10;
constexpr int kCheckKindColumn = 5;
constexpr std::int32_t kCheckKindNeedingKind5 = 9;
constexpr std::int32_t kCheckNeededKind = 5;
constexpr int kCheckCostColumn = 9;
constexpr int kCheckItemCostColumn = 8;
constexpr int kCheckSecondValueColumn = 2;
constexpr int kCheckCollectedColumn = 1;
constexpr std::int32_t kCheckRefusedMode = 2;
constexpr std::int32_t kCheckAnyMode = -1;

}  // namespace

CommandChecker& CommandChecker::Instance() {
    static std::unique_ptr<CommandChecker> instance;
    // The reset destroys the checker, so a reference kept across it dangles. The next call builds
    // a new one, which needs its own Setup.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<CommandChecker>();
    return *instance;
}

void CommandChecker::Setup(BattleUnit* actor, CharacterParameter* parameters, const MasterRecord* command,
                           const OwnedItem* item) {
    actor_ = actor;
    parameters_ = parameters;
    item_ = item;
    // A command given together with an item wins: the columns come from the command, and the item
    // is kept only for its count. With both null, command_ stays null.
    itemStandsIn_ = command == nullptr && item != nullptr;
    command_ = command;
    if (itemStandsIn_) {
        // An item's columns are those of its use record; an item without one stands in with its own record.
        command_ = item->GetKindOneDetail() != nullptr
                       ? static_cast<const MasterRecord*>(item->GetKindOneDetail())
                       : item->GetItemRecord();
    }
}

bool CommandChecker::HoldsRefusingCondition(CharacterParameter& parameters) {
    const auto& conditions = parameters.GetConditions();
    // Null entries in the list are passed over.
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* condition) {
        return condition != nullptr && condition->GetConditionId() == kRefusingCondition;
    });
}

CharacterParameter& CommandChecker::Parameters() const {
    if (parameters_ == nullptr)
        throw eng::NullReferenceException("The command check has no parameter set");
    return *parameters_;
}

const MasterRecord& CommandChecker::Command() const {
    if (command_ == nullptr)
        throw eng::NullReferenceException("The command check has no command record");
    return *command_;
}

CommandCheckHandler* CommandChecker::Handler() {
    if (!handlerChosen_) {
        VariantImplRegistry<CommandCheckHandler>::Instance().Init();
        // Set whatever Init found, so the choice is not tried again. Current may still give null,
        // which every caller here tests for.
        handlerChosen_ = true;
    }
    return VariantImplRegistry<CommandCheckHandler>::Instance().Current();
}

std::int32_t CommandChecker::TestCommand() {
    // No command, a 2 in column 7 and a missing handler all count as usable. The parameters are
    // demanded only when the handler is asked, so a missing set throws only then.
    if (command_ == nullptr || command_->GetInt(kCheckFreeColumn) == kCheckFreeValue)
        return CommandCheckResult::kUsable;
    CommandCheckHandler* handler = Handler();
    return handler == nullptr ? CommandCheckResult::kUsable
                              : handler->Test(actor_, Parameters(), command_->GetInt(kCheckTestColumn),
                                              command_->GetInt(kCheckKindColumn));
}

CommandCheckResult CommandChecker::MakeResult(std::int32_t code) {
    CommandCheckResult result;
    result.Set(0, code, 0, nullptr);
    return result;
}

CommandCheckResult CommandChecker::CheckUsable() {
    return MakeResult(TestCommand());
}

CommandCheckResult CommandChecker::CheckIds(const std::vector<std::int32_t>& ids) {
    if (HoldsRefusingCondition(Parameters()))
        return MakeResult(CommandCheckResult::kRefused);
    std::vector<std::int32_t> collected;
    for (const std::int32_t id : ids) {
        const MasterRecord* record = RecordLookup::Find<CommandRecord>(id);
        if (TestCommand() == CommandCheckResult::kUsable)
            collected.push_back(MasterRecord::IntOrZero(record, kCheckCollectedColumn));
    }
    CommandCheckResult result;
    // An empty collection is a refusal, so a call with no ids is refused too. Otherwise the
    // collected column 1 values go out in the order of the ids.
    result.Set(0, collected.empty() ? CommandCheckResult::kRefused : CommandCheckResult::kUsable, 0,
               &collected);
    return result;
}

CommandCheckResult CommandChecker::Evaluate(std::int32_t mode) {
    // The parameters are read first, so a missing set throws even for the refused mode. The mode
    // decides nothing further: the handler never sees it.
    if (HoldsRefusingCondition(Parameters()) || mode == kCheckRefusedMode)
        return MakeResult(CommandCheckResult::kRefused);
    CommandCheckHandler* handler = Handler();
    if (handler == nullptr)
        return MakeResult(CommandCheckResult::kUsable);
    // The record is handed over as it is, null included, while the checks that go through
    // Command() throw on null.
    const CommandCheckResult answer = handler->Evaluate(actor_, Parameters(), command_);
    CommandCheckResult result;
    result.Set(answer.GetValue(), answer.GetCode(), answer.GetExtra(), &answer.GetIds());
    return result;
}

CommandCheckResult CommandChecker::EvaluateForMode(std::int32_t mode) {
    CharacterParameter& parameters = Parameters();
    // A command with 9 in column 5 needs a unit whose kinds include 5; without it the answer is a
    // refusal before conditions or handler are looked at.
    if (Command().GetInt(kCheckKindColumn) == kCheckKindNeedingKind5) {
        const auto kinds = parameters.GetKinds();
        if (std::find(kinds.begin(), kinds.end(), kCheckNeededKind) == kinds.end())
            return MakeResult(CommandCheckResult::kRefused);
    }
    if (HoldsRefusingCondition(parameters))
        return MakeResult(CommandCheckResult::kRefused);
    CommandCheckHandler* handler = Handler();
    CommandCheckResult result;
    // The handler gives only the value; the code comes from the mode. Mode -1 gives code 0, and
    // any other mode is handed back as the code, so mode 2 reads as refused although the handler
    // was asked.
    result.Set(handler == nullptr ? 0 : handler->EvaluateForMode(actor_, parameters, command_),
               mode == kCheckAnyMode ? CommandCheckResult::kUsable : mode, 0, nullptr);
    return result;
}

CommandCheckResult CommandChecker::GetCost() {
    // Tested before the record is demanded, so a unit with the refusing condition gets its answer
    // even when no command is set.
    if (HoldsRefusingCondition(Parameters()))
        return MakeResult(CommandCheckResult::kRefused);
    CommandCheckResult result;
    result.Set(MasterRecord::IntOrZero(&Command(), itemStandsIn_ ? kCheckItemCostColumn : kCheckCostColumn),
               CommandCheckResult::kUsable, 0, nullptr);
    return result;
}

CommandCheckResult CommandChecker::ComputeValue() {
    CharacterParameter& parameters = Parameters();
    if (HoldsRefusingCondition(parameters))
        return MakeResult(CommandCheckResult::kRefused);
    const MasterRecord& command = Command();
    const std::int32_t a =
        MasterRecord::IntOrZero(&command, itemStandsIn_ ? kCheckItemCostColumn : kCheckCostColumn);
    // A command with 12 in column 9 and 3 in column 2 gives the handler 12 and 3; an item with 12
    // in column 8 gives 12 and 0.
    const std::int32_t b = itemStandsIn_ ? 0 : MasterRecord::IntOrZero(&command, kCheckSecondValueColumn);
    CommandCheckHandler* handler = Handler();
    CommandCheckResult result;
    result.Set(handler == nullptr ? 0 : handler->ComputeValue(actor_, parameters, a, b),
               CommandCheckResult::kUsable, 0, nullptr);
    return result;
}

CommandCheckResult CommandChecker::EvaluateNamed() {
    CharacterParameter& parameters = Parameters();
    const bool counted = item_ != nullptr && item_->GetCount() > 0;
    // An item with a count above 0 sends an empty name and leaves the record unread. Otherwise the
    // name is string column 0, and a missing record throws here, even when there is no handler to
    // ask.
    const std::string name = counted ? std::string() : Command().GetString(0);
    CommandCheckHandler* handler = Handler();
    if (handler == nullptr)
        return MakeResult(CommandCheckResult::kUsable);
    const CommandCheckResult answer =
        handler->EvaluateNamed(actor_, parameters, name, MasterRecord::IntOrZero(command_, kCheckKindColumn));
    CommandCheckResult result;
    result.Set(answer.GetValue(), answer.GetCode(), answer.GetExtra(), &answer.GetIds());
    return result;
}

}  // namespace game
