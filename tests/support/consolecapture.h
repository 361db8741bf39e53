#pragma once

#include <sstream>
#include <string>

/// Collects what is printed on std::cout and std::cerr while the object lives, since the
/// console is where the program reports its failures and echoes the tools' outputs.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string out() const { return outText.str(); }
    std::string err() const { return errText.str(); }

private:
    std::ostringstream outText;
    std::ostringstream errText;
    std::streambuf* previousOut;
    std::streambuf* previousErr;
};
