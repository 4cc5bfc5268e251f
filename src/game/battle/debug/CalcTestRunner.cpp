/*
 * Collects the results of repeated effect calculations, tallies them and turns the tallies into
 * display lines or a report text. A run clears the statistics, asks for the command's effect
 * handlers, and adds one result per repetition, yielding a frame after each. The counts are not
 * stored: the count methods rebuild them from the result list, so the lines and the report agree
 * as long as no result is added between them. The number entry parser stands apart and supplies
 * the repeat count.
 */
#include "game/battle/debug/CalcTestRunner.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Gui.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/EffectHandler.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/ui/debug/LogListView.h"

namespace game {

// The order here is the order of the status block. Code 1 has no entry, so it is named "1" and
// counted after the six listed codes.
const std::vector<std::pair<std::int32_t, const char*>>& CalcStatsPanel::Statuses() {
    static const std::vector<std::pair<std::int32_t, const char*>> statuses{
        {-1, "NoEffect"}, {0, "Plain"}, {2, "Miss"}, {3, "NothingToChange"}, {4, "Recovery"}, {5, "Mp"}};
    return statuses;
}

std::string CalcStatsPanel::StatusName(std::int32_t status) {
    for (const auto& [value, name] : Statuses())
        if (value == status)
            return name;
    return std::to_string(status);
}

std::string CalcStatsPanel::ConditionName(const MasterRecord& record) {
    if (record.StringColumnCount() > 0 && !record.GetString(0).empty())
        return record.GetString(0);
    return std::to_string(record.GetId());
}

// Results and shown lines go together; clearing just one would leave lines on display that no
// longer match the counts.
void CalcStatsPanel::Reset() {
    results_.clear();
    lines_.clear();
    if (lineView)
        lineView->Clear();
}

// Copies out the value, kind and condition names, so the result object may be destroyed
// afterwards. Null condition entries are skipped.
void CalcStatsPanel::AddResult(const BasicActionResult& result) {
    Result entry;
    entry.value = result.GetValue(false);
    entry.status = result.GetKind();
    for (const MasterRecord* condition : result.GetList())
        if (condition != nullptr)
            entry.conditions.push_back(ConditionName(*condition));
    results_.push_back(std::move(entry));
}

// Values 5, 7, 5 give {5, 2} then {7, 1}: a linear search keeps first-seen order, which a sorted
// map would lose.
std::vector<std::pair<std::int32_t, std::int32_t>> CalcStatsPanel::ValueCounts() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    for (const Result& result : results_) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&result](const auto& count) { return count.first == result.value; });
        if (it == counts.end())
            counts.emplace_back(result.value, 1);
        else
            ++it->second;
    }
    return counts;
}

std::vector<std::pair<std::int32_t, std::int32_t>> CalcStatsPanel::StatusCounts() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> counts;
    // Seeding each listed status with 0 fixes the row order and keeps statuses that never occurred
    // in the output.
    for (const auto& [status, name] : Statuses())
        counts.emplace_back(status, 0);
    for (const Result& result : results_) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&result](const auto& count) { return count.first == result.status; });
        // A status outside the list (a calculator's own code) is counted after the listed ones.
        if (it == counts.end())
            counts.emplace_back(result.status, 1);
        else
            ++it->second;
    }
    return counts;
}

// Counts by name, not by record: two records with the same name share one row, and a name that
// occurs twice in one result adds 2.
std::vector<std::pair<std::string, std::int32_t>> CalcStatsPanel::ConditionCounts() const {
    std::vector<std::pair<std::string, std::int32_t>> counts;
    for (const Result& result : results_)
        for (const std::string& condition : result.conditions) {
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [&condition](const auto& count) { return count.first == condition; });
            if (it == counts.end())
                counts.emplace_back(condition, 1);
            else
                ++it->second;
        }
    return counts;
}

void CalcStatsPanel::Line(const std::string& line) {
    lines_.push_back(line);
    if (lineView)
        lineView->AddLine(line);
}

// Appends to the lines already kept, so a second call without a reset in between shows the blocks
// twice.
void CalcStatsPanel::ShowResults() {
    Line(kSeparatorLine);
    for (const auto& [value, count] : ValueCounts())
        Line(fmt::format("{}{}{}{}", kValuePrefix, value, kCountSeparator, count));
    Line(kSeparatorLine);
    for (const auto& [status, count] : StatusCounts())
        Line(fmt::format("{}{}{}", StatusName(status), kCountSeparator, count));
    Line(kSeparatorLine);
    for (const auto& [condition, count] : ConditionCounts())
        Line(fmt::format("{}{}{}", condition, kCountSeparator, count));
    Line(kSeparatorLine);
}

std::string CalcStatsPanel::BuildReport() const {
    std::string text = std::string(kValueHeader) + kReportTerminator;
    for (const auto& [value, count] : ValueCounts())
        text += fmt::format("{}{}{}{}", value, kReportSeparator, count, kReportTerminator);
    // The last row has already ended its own line, so this extra terminator makes the blank line
    // between blocks. A value 12 seen 3 times is the row "12", a tab, "3".
    text += std::string(kReportTerminator) + kStatusHeader + kReportTerminator;
    for (const auto& [status, count] : StatusCounts())
        text += fmt::format("{}{}{}{}", StatusName(status), kReportSeparator, count, kReportTerminator);
    text += std::string(kReportTerminator) + kConditionHeader + kReportTerminator;
    for (const auto& [condition, count] : ConditionCounts())
        text += fmt::format("{}{}{}{}", condition, kReportSeparator, count, kReportTerminator);
    text += kReportTerminator;
    return text;
}

std::string CalcStatsPanel::CopyReport() const {
    std::string report = BuildReport();
    eng::GUIUtility::set_systemCopyBuffer(report);
    return report;
}

std::optional<std::int32_t> NumberInputPanel::Parse(const std::string& text) {
    std::int32_t parsed = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [rest, error] = std::from_chars(begin, end, parsed);
    // Requires the whole text to be consumed: "12a" stops at "a" and is rejected, as are empty
    // text, a lone "+", a leading space and numbers outside the 32-bit range.
    if (begin == end || error != std::errc() || rest != end)
        return std::nullopt;
    return parsed;
}

void NumberInputPanel::OnTextChanged(const std::string& text) {
    if (const std::optional<std::int32_t> parsed = Parse(text)) {
        value = *parsed;
        warning_.clear();
        return;
    }
    warning_ = fmt::format(kWarningFormat, text, value);
}

// A coroutine that holds the two raw unit pointers across frames: both units, the command and the
// statistics must outlive it. Two handlers with a repeat count of 3 make 6 repetitions over 6
// yields. With a count of 0 or less no handler is set up, yet the statistics still show, with the
// listed statuses at 0.
eng::Routine CalcTestRunner::Run(CharacterParameter* actor, CharacterParameter* target) {
    repetitions_ = 0;
    if (stats != nullptr)
        stats->Reset();
    // The list owns the handlers and lives in the coroutine frame, so they survive the yields
    // below.
    ActionTaskProvider::HandlerList handlers =
        ActionTaskProvider::GetEffectHandlersForRecord(command, kTargetType);
    for (const std::unique_ptr<EffectHandler>& handler : handlers) {
        for (std::int32_t i = 0; i < repeatCount; ++i) {
            // Set up again before each result, so that every repetition is given the same units
            // and command.
            handler->Setup(actor, target, command, nullptr);
            const std::unique_ptr<BasicActionResult> result = handler->GetResult();
            eng::Debug::Log(fmt::format("{}{}{}{}", kLogPrefix, CalcStatsPanel::StatusName(result->GetKind()),
                                        kLogMiddle, result->GetValue(false)));
            if (stats != nullptr)
                stats->AddResult(*result);
            ++repetitions_;
            co_yield nullptr;
        }
    }
    if (stats != nullptr)
        stats->ShowResults();
}

}  // namespace game
