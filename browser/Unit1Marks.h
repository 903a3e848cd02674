#pragma once

#include <string>

// The texts of the deletion-mark commands.
namespace DeletionMarks {

std::string ClearQuestion();
// With the number of marked tiles between the parentheses.
std::string DeleteQuestion(int count);
// A marked file that the trash did not take.
std::string TrashFailedText(const std::string& path);

}  // namespace DeletionMarks
