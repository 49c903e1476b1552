#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace clipora {

struct CommandLine {
    enum class Outcome { Run, ShowHelp, ShowVersion, Malformed };

    Outcome outcome = Outcome::Run;
    std::optional<std::uint32_t> seed;  // --seed N: the same scenes on every run
    std::string text;                   // help or version text, or the error line and usage
};

// Reads the program's options; `arguments` starts with the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);

// The exit status of a run that ends after printing a CommandLine's text.
int ExitStatusOf(CommandLine::Outcome outcome);

}  // namespace clipora
