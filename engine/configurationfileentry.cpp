/*
 * Builds a parameter entry that holds its name, with its value absent.
 */
#include "configurationfileentry.h"

ConfigurationFileEntry::ConfigurationFileEntry(QString name) : name(std::move(name)) {}
