#pragma once

#include <string>

// Whether a regular file of that name exists, a link to one included. A
// folder, a FIFO, a socket or a device is no file: opening one could block or
// read something that never ends.
bool FileExists(const std::string& path);
