/*
 * Steps a coroutine through the handle its Routine owns: MoveNext resumes it to the next
 * suspension, and Current reads the value held in the promise.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace eng {

void IEnumerator::Reset() {
    throw NotSupportedException("This enumerator cannot be reset");
}

std::string IEnumerator::Describe() const {
    return detail::DemangledName(typeid(*this));
}

// A null handle counts as not finished.
bool Coroutine::IsFinished() const {
    return state_ != nullptr && (state_->finished || state_->stopped);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::MoveNext() {
    // Resuming an empty handle or a finished coroutine is undefined behaviour, so both answer
    // false.
    if (!handle_ || handle_.done())
        return false;
    handle_.resume();
    // Taking the error out of the promise keeps a later MoveNext from throwing it again.
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr))
        std::rethrow_exception(error);
    return !handle_.done();
}

const YieldValue& Routine::Current() const {
    static const YieldValue none;
    return handle_ ? handle_.promise().current : none;
}

EnumeratorPtr Routine::Share() && {
    return std::make_shared<Routine>(std::move(*this));
}

}  // namespace eng
