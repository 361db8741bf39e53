#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

/// Sets an environment variable (or unsets it, given no value) while the object lives and
/// then puts the old state back, so a test leaves the next one the environment it found.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value) : name(name) {
        if (qEnvironmentVariableIsSet(name)) {
            previous = qgetenv(name);
        }
        set(value);
    }
    ~ScopedVariable() { set(previous); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    const char* name;
    std::optional<QByteArray> previous;
};
