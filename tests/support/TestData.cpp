/*
 * Reads the environment on each call, so later changes count.
 */
#include "tests/support/TestData.h"

#include <cstdlib>

std::string TestDataFolder() {
    const char* chosen = std::getenv("LUMIREL_TESTDATA");
    return chosen != nullptr && *chosen != '\0' ? chosen : LUMIREL_TESTDATA;
}
