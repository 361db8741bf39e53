#pragma once

#include <stdexcept>
#include <string>

/// A failure the measurement tool reports and ends on: the message is printed as it
/// stands, and the exit status tells a wrong command line (2) from a failed run (1).
class ToolError : public std::runtime_error {
public:
    static constexpr int badArguments = 2;
    static constexpr int runFailed = 1;

    explicit ToolError(const std::string& message, int exitStatus = runFailed)
        : std::runtime_error(message), status(exitStatus) {}

    int exitStatus() const { return status; }

private:
    int status;
};
