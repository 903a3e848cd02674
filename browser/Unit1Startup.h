#pragma once

#include <ctime>
#include <functional>
#include <string>

// What the main unit finds out before any window exists, and at its creation:
// the program's folder and the local hour.
namespace Startup {

// The folder of a program file, up to and including its last "/".
std::string FolderOfFile(const std::string& path);

// The folder of the running program, from /proc/self/exe, with its trailing "/".
std::string RunningProgramFolder();

// Local time at start, replaceable so tests can pick the hour.
using LocalClock = std::function<std::tm()>;
std::tm SystemLocalTime();
bool IsNightHour(const std::tm& local);

}  // namespace Startup
