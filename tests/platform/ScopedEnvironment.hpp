#pragma once
#include <stdlib.h>  // Required for: setenv, unsetenv, getenv

#include <optional>
#include <string>

namespace testing_support {

// Sets or clears one environment variable for the length of a test and restores it after.
class ScopedEnvironment {
  public:
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* previous = ::getenv(name_.c_str())) {
            previous_ = previous;
        }
        apply(value);
    }
    ~ScopedEnvironment() { apply(previous_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;                     // the variable
    std::optional<std::string> previous_;  // its value before the test, if it had one
};

}  // namespace testing_support
