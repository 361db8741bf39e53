#pragma once

#include <QString>

#include <optional>

/// One DRC parameter of a set: the DRC option's name and its value, kept as text exactly
/// as it will go onto DRC's command line.
class ConfigurationFileEntry {
public:
    /// The value starts absent.
    explicit ConfigurationFileEntry(QString name);

    const QString& getName() const { return name; }
    const std::optional<QString>& getValue() const { return value; }
    void setValue(std::optional<QString> newValue) { value = std::move(newValue); }

private:
    QString name;
    std::optional<QString> value;
};
