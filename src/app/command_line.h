#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "control/scene_operation.h"

namespace clipora {

struct CommandLine {
    enum class Outcome { Run, ShowHelp, ShowVersion, Malformed };

    Outcome outcome = Outcome::Run;
    std::optional<std::uint32_t> seed;  // --seed N: the same scenes on every run
    std::string text;                   // help or version text, or the error line and usage

    // --operation NAME: what Start Clipping makes. Given, it wins over a scene file's own.
    std::optional<SceneOperation> operation;
    QString sceneFile;   // FILE.json: the scene opened at start instead of a random one
    QString exportPath;  // --export FILE: a picture written without a window, in its extension's format
    int steps = 0;       // --steps K: animation steps before the picture (or the clip)
    bool clip = false;   // --clip: Start Clipping after the steps
    int step = 0;        // --step S: step S (from 1) of the step-through after the steps; 0 for none
    int width = 1024;    // --size WxH: the picture's size in pixels
    int height = 768;

    bool Exporting() const { return !exportPath.isEmpty(); }
};

// Reads the program's options; `arguments` starts with the program's name.
CommandLine ParseCommandLine(const QStringList& arguments);

// The exit status of a run that ends after printing a CommandLine's text.
int ExitStatusOf(CommandLine::Outcome outcome);

}  // namespace clipora
