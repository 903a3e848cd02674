/*
 * Finds the program's folder through the /proc/self/exe link and reads the local time; if the link
 * can't be read, the folder comes back as an empty string.
 */
#include "browser/Unit1Startup.h"

#include <filesystem>
#include <system_error>

namespace Startup {

std::string FolderOfFile(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string RunningProgramFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : FolderOfFile(exe.string());
}

std::tm SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

// Both ends count: 3:59 is night, 4:00 is not.
bool IsNightHour(const std::tm& local) { return local.tm_hour >= 0 && local.tm_hour <= 3; }

}  // namespace Startup
