#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

// A drop-down list's entries, its selected entry and whether its list is open: a data holder (nothing is
// drawn). The selection always names an entry, or is 0 while there is none. Main thread only.
class Dropdown final : public Selectable {
public:
    const std::vector<std::string>& options() const { return options_; }
    int value() const { return value_; }
    bool isShown() const { return shown_; }

    // Empties the list; the selection goes back to the first entry.
    void ClearOptions() {
        options_.clear();
        value_ = 0;
    }
    void AddOptions(const std::vector<std::string>& entries) {
        options_.insert(options_.end(), entries.begin(), entries.end());
    }
    // A value outside the entries is moved to the nearest one.
    void set_value(int value) {
        const int last = static_cast<int>(options_.size()) - 1;
        value_ = last < 0 ? 0 : (value < 0 ? 0 : (value > last ? last : value));
    }
    // The selected entry's text; empty without entries.
    std::string captionText() const {
        return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
    }
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }

    std::string TypeName() const override { return "Dropdown"; }

private:
    std::vector<std::string> options_;
    int value_ = 0;
    bool shown_ = false;
};

}  // namespace eng
