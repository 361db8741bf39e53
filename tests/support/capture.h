#pragma once

#include <iostream>
#include <sstream>
#include <string>

/// Catches what the code under test prints on one of the console streams.
class Capture {
public:
    explicit Capture(std::ostream& stream)
        : stream(stream), previous(stream.rdbuf(buffer.rdbuf())) {}
    ~Capture() { stream.rdbuf(previous); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string text() const { return buffer.str(); }

private:
    std::ostream& stream;
    std::ostringstream buffer;
    std::streambuf* previous;
};

/// Catches both console streams at once.
class ConsoleCapture {
public:
    std::string out() const { return outCapture.text(); }
    std::string err() const { return errCapture.text(); }

private:
    Capture outCapture{std::cout};
    Capture errCapture{std::cerr};
};
