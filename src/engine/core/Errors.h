#pragma once

#include <stdexcept>
#include <string>

namespace eng {

// The exception kinds game code throws and catches by kind. Each message names the offending key,
// type or value; handlers that must tell kinds apart catch the specific class.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // The short kind name, as the console prints it in front of the message.
    virtual const char* Kind() const noexcept { return "Exception"; }
};

#define ENG_EXCEPTION_KIND(Name, Base)                               \
    class Name : public Base {                                       \
    public:                                                          \
        explicit Name(const std::string& message) : Base(message) {} \
        const char* Kind() const noexcept override { return #Name; } \
    }

ENG_EXCEPTION_KIND(NullReferenceException, Exception);
// A reference whose target was destroyed: the engine null test answers null, dereferencing throws this.
ENG_EXCEPTION_KIND(MissingReferenceException, NullReferenceException);
ENG_EXCEPTION_KIND(IndexOutOfRangeException, Exception);
ENG_EXCEPTION_KIND(KeyNotFoundException, Exception);
ENG_EXCEPTION_KIND(InvalidCastException, Exception);
ENG_EXCEPTION_KIND(ArgumentException, Exception);
ENG_EXCEPTION_KIND(ArgumentNullException, ArgumentException);
ENG_EXCEPTION_KIND(ArgumentOutOfRangeException, ArgumentException);
ENG_EXCEPTION_KIND(NotSupportedException, Exception);
ENG_EXCEPTION_KIND(InvalidOperationException, Exception);
ENG_EXCEPTION_KIND(OverflowException, Exception);
ENG_EXCEPTION_KIND(FormatException, Exception);
ENG_EXCEPTION_KIND(IOException, Exception);
ENG_EXCEPTION_KIND(TimeoutException, Exception);

#undef ENG_EXCEPTION_KIND

}  // namespace eng
