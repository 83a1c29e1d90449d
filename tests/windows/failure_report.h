#pragma once

#include "tests/windows/program_harness.h"

// The started program must fail its load: "Importing Words Failed" is shown
// while the main window never is, and once the box is dismissed the process
// ends with exit code 0.
void expectImportFailureReported(RunningProgram& program);
