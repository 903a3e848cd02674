#pragma once

#include <string>

// The platform's own error texts are Japanese, as the program's are: a failed
// system call's reason, and a file's or folder's error with its path.

// The reason for an errno value, such as "アクセスが拒否されました".
std::string ErrorReason(int error);

// A text of the form `before`「path」`after`, followed by ": " and the reason
// unless error is 0; for example "ファイル「/p/a.jpg」を開けません: アクセスが拒否されました".
std::string PathErrorText(const std::string& before, const std::string& path,
                          const std::string& after, int error);
