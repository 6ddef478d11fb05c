#pragma once
// An environment variable set (or unset) for the life of a test object, given
// back its former value when the object goes. Tests only: the environment is
// the process's, so tests that use it run one at a time in their executable.

#include <cstdlib>
#include <optional>
#include <string>

namespace common {

class ScopedEnvironment {
public:
    // Sets `name` to `value`, or unsets it when `value` is null.
    ScopedEnvironment(std::string name, const char* value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) {
            saved_ = old;
        }
        if (value != nullptr) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ~ScopedEnvironment() {
        if (saved_) {
            ::setenv(name_.c_str(), saved_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

} // namespace common
