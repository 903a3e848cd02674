#pragma once

#include <new>
#include <stdexcept>
#include <string>

// The error hierarchy the program raises and the dispatch point catches.
// Message holds the text the standard error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A failed open, seek or short read of the platform's file access, or a
// folder that cannot be entered.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A picture that the graphic classes reject.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// The printer refused: a document could not be started or ended, or its page
// was drawn on outside a document.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

// Memory that cannot be had, or that a request would take beyond the limit
// set for it: caught and shown where any failed allocation is.
inline constexpr const char* OutOfMemoryText = "メモリが不足しています";

class EOutOfMemory : public std::bad_alloc {
public:
    const char* what() const noexcept override { return OutOfMemoryText; }
};
