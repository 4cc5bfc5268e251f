#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The answer of one command check (CommandChecker): a value, a code (0 usable, 2 refused; the variant's
// handler may give others), an extra value and a list of ids.
class CommandCheckResult {
public:
    static constexpr std::int32_t kUsable = 0;
    static constexpr std::int32_t kRefused = 2;

    // Sets the three numbers; the ids given (none: null) are added after those held.
    void Set(std::int32_t value, std::int32_t code, std::int32_t extra, const std::vector<std::int32_t>* ids);
    std::int32_t GetValue() const { return value_; }
    std::int32_t GetCode() const { return code_; }
    std::int32_t GetExtra() const { return extra_; }
    const std::vector<std::int32_t>& GetIds() const { return ids_; }
    // Takes the other's value and adds its ids after those held; code and extra stay.
    void CopyFrom(const CommandCheckResult& other);

private:
    std::int32_t value_ = 0;
    std::int32_t code_ = 0;
    std::int32_t extra_ = 0;
    std::vector<std::int32_t> ids_;
};

}  // namespace game
