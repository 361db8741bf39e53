// The interpreter's reading of command lines and batch lines, which carry path texts
// that the user chose. Nothing here runs: only the parsing is exercised.
#include "batchinterpreter.h"
#include "fuzzinput.h"

#include <stdexcept>

// Feeds one UTF-8 decoded text to three parsers and aborts through require when a stated property
// fails, so the fuzzer keeps that input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzzinput::bytes(data, size));

    const platform::BatchLine line = platform::parseBatchLine(text);
    fuzzinput::require(line.kind != platform::BatchLine::Kind::RunProgram ||
                           !line.arguments.isEmpty(),
                       "a program line names its program");
    for (const QString& argument : line.arguments) {
        fuzzinput::require(!argument.contains(QLatin1Char('\\')),
                           "backslashes in batch lines become slashes");
    }

    for (const QString& argument : platform::splitWindowsArguments(text)) {
        // A blank inside an argument is accepted only when the text holds a quote somewhere:
        // without one, "a b" must split into "a" and "b".
        fuzzinput::require(!argument.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('"')),
                           "only quotes group blanks into an argument");
    }

    try {
        // The fixed prefix means the parser always sees an interpreter invocation.
        const platform::InterpreterCommand command =
            platform::parseInterpreterCommandLine(QStringLiteral("cmd.exe /c ") + text);
        fuzzinput::require(command.command == command.command.trimmed(),
                           "the command has no blanks around it");
    } catch (const std::runtime_error&) {
        // A throw here counts as a broken property, not as a rejection the parser may make.
        fuzzinput::require(false, "every text after \"cmd.exe /c \" is a command line");
    }
    return 0;
}
