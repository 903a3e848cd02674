/*
 * True only when stat succeeds on a regular file.
 */
#include "FileSystem.h"

#include <sys/stat.h>

bool FileExists(const std::string& path) {
    struct stat status;
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
