#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Errors.h"

namespace game {

// The argument checks of the small value records whose constructors refuse a missing argument: each raises
// ArgumentNullException naming the record and the argument.
class RequiredArgument {
public:
    RequiredArgument() = delete;

    static const std::any& Object(const std::any& value, const char* record, const char* argument) {
        if (!value.has_value())
            Throw(record, argument);
        return value;
    }
    static const std::string& Text(const std::optional<std::string>& value, const char* record,
                                   const char* argument) {
        if (!value)
            Throw(record, argument);
        return *value;
    }
    template <class T>
    static const std::shared_ptr<T>& Pointer(const std::shared_ptr<T>& value, const char* record,
                                             const char* argument) {
        if (value == nullptr)
            Throw(record, argument);
        return value;
    }

private:
    [[noreturn]] static void Throw(const char* record, const char* argument) {
        throw eng::ArgumentNullException(std::string(record) + ": the argument '" + argument +
                                         "' is required");
    }
};

}  // namespace game
