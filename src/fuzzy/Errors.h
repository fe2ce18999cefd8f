#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace fuzzy {

// The texts of the two arithmetic failures, raised with these words wherever
// they arise.
inline constexpr char ZeroDivideMessage[] = "Floating point division by zero";
inline constexpr char OverflowMessage[] = "Floating point overflow";

// Base of every failure the tool reports; what() is the text shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Malformed number text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point division by zero.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
    EZeroDivide() : Exception(ZeroDivideMessage) {}
};

// Floating-point overflow, and a curve whose running X stops advancing.
class EOverflow : public Exception {
public:
    using Exception::Exception;
    EOverflow() : Exception(OverflowMessage) {}
};

// An index outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
    explicit EListError(std::int64_t index)
        : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

} // namespace fuzzy
