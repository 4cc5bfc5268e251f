#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace game {

class BasicActionResult;
class CharacterParameter;
class LogListView;
class MasterRecord;

// The battle calculation test screen's statistics: every result of a run (its value, its status and the
// conditions it inflicts), counted by value (in first-seen order), by status (every status, in their order,
// those at 0 too) and by condition (first-seen order); shown as lines framed by separator lines, and as a
// report text the copy puts on the clipboard. Main thread only.
class CalcStatsPanel {
public:
    // The statuses a result may have, in their order, with their names.
    static const std::vector<std::pair<std::int32_t, const char*>>& Statuses();
    static constexpr const char* kSeparatorLine = "----------------";
    static constexpr const char* kValuePrefix = "value ";
    static constexpr const char* kCountSeparator = ": ";
    static constexpr const char* kReportSeparator = "\t";
    static constexpr const char* kReportTerminator = "\n";
    static constexpr const char* kValueHeader = "[values]";
    static constexpr const char* kStatusHeader = "[statuses]";
    static constexpr const char* kConditionHeader = "[conditions]";

    struct Result {
        std::int32_t value = 0;
        std::int32_t status = 0;
        std::vector<std::string> conditions;
    };

    // Where the lines go (also kept in lines()).
    eng::Ref<LogListView> lineView;

    void Reset();
    void AddResult(const BasicActionResult& result);
    void AddResult(Result result) { results_.push_back(std::move(result)); }
    // The three blocks of counts as lines.
    void ShowResults();
    // The report text, put on the clipboard.
    std::string CopyReport() const;
    std::string BuildReport() const;

    std::vector<std::pair<std::int32_t, std::int32_t>> ValueCounts() const;
    std::vector<std::pair<std::int32_t, std::int32_t>> StatusCounts() const;
    std::vector<std::pair<std::string, std::int32_t>> ConditionCounts() const;
    static std::string StatusName(std::int32_t status);
    // A condition entry's name: its record's first text, else its id.
    static std::string ConditionName(const MasterRecord& record);

    const std::vector<Result>& results() const { return results_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void Line(const std::string& line);

    std::vector<Result> results_;
    std::vector<std::string> lines_;
};

// An integer entry field: the value is the entered text read as an integer. Text that is not one keeps the
// previous value (0 when there was none) and sets the warning line.
class NumberInputPanel {
public:
    static constexpr const char* kWarningFormat = "'{}' is not a whole number: {} is kept";

    std::int32_t value = 0;

    void OnTextChanged(const std::string& text);
    // The warning of the last entry; empty after a number.
    const std::string& warning() const { return warning_; }
    static std::optional<std::int32_t> Parse(const std::string& text);

private:
    std::string warning_;
};

// Runs a command's effect handlers between two units many times: for each handler of the command record
// (target type 1), the repeat count's repetitions, each set up with the two units' parameters, its result
// logged and collected; one frame passes between repetitions; then the statistics show.
class CalcTestRunner {
public:
    static constexpr std::int32_t kTargetType = 1;
    static constexpr const char* kLogPrefix = "CalcTest: ";
    static constexpr const char* kLogMiddle = " value ";

    CalcStatsPanel* stats = nullptr;
    CharacterParameter* first = nullptr;
    CharacterParameter* second = nullptr;
    const MasterRecord* command = nullptr;
    std::int32_t repeatCount = 1;

    eng::Routine Run(CharacterParameter* actor, CharacterParameter* target);
    eng::Routine RunForward() { return Run(first, second); }
    eng::Routine RunReverse() { return Run(second, first); }
    // How many repetitions the last run made.
    std::int32_t repetitions() const { return repetitions_; }

private:
    std::int32_t repetitions_ = 0;
};

}  // namespace game
