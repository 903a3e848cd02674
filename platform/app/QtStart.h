#pragma once

#include <memory>

class QApplication;

// Starts Qt for the program's entry. The program takes no command-line
// arguments, so Qt is handed none (its own, such as -reverse or -platform,
// would change the window). Returns null when there is no display to show
// windows on, after one line on standard error saying so.
std::unique_ptr<QApplication> StartQt();
