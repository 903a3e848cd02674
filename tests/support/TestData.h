#pragma once

#include <string>

// The folder of real camera files: the environment variable LUMIREL_TESTDATA
// when it is set (and not empty) at run time, else the folder the build was
// configured with (the CMake cache variable of the same name, by default
// ../shared/testdata beside the project). Tests that need the files skip when
// it holds none.
std::string TestDataFolder();
