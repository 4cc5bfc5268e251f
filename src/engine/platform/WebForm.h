#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

// The fields of a form a web request posts, in the order they were added.
class WebForm {
public:
    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // The fields as "application/x-www-form-urlencoded" text.
    std::string Encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
