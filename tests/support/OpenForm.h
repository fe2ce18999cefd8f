#pragma once

#include "mainwindow/Unit1.h"

#include <memory>

// The main window as the user first sees it: shown, activated, heads
// written. Shared by the window tests and the window benchmarks.
std::unique_ptr<TForm1> OpenForm();
