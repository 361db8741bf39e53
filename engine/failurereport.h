#pragma once

#include <exception>
#include <ostream>

/// Prints a caught failure as two lines: its message, then a line naming the operation
/// where it happened (the program's stand-in for a stack trace).
void printFailure(std::ostream& stream, const std::exception& failure, const char* operation);
