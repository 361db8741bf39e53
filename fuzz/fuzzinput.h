#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

/// What the fuzz targets share: the input as bytes or as a file, a quiet console, and a
/// check that stops the run as a crash, so that the fuzzer keeps the input.
namespace fuzzinput {

QByteArray bytes(const std::uint8_t* data, std::size_t size);

/// Holds the input as a file of this process and gives its path text, for the readers
/// that take a file. Each call replaces the previous input.
QString asFile(const std::uint8_t* data, std::size_t size);

/// The readers echo what they read and report failures on the console; at thousands of
/// inputs a second that is only noise.
void silenceConsole();

/// Aborts with the message when a property does not hold.
void require(bool holds, const char* property);

} // namespace fuzzinput
