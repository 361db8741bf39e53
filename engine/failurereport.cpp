/*
 * Writes the failure's message, then an indented line naming the operation.
 */
#include "failurereport.h"

void printFailure(std::ostream& stream, const std::exception& failure, const char* operation) {
    stream << failure.what() << '\n' << "\tat " << operation << std::endl;
}
