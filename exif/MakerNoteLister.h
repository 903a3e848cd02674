#pragma once

#include <string>

// Renders the Canon maker-note directory of one file as a single line: every
// entry's "[tag:type:count]", followed by the values of ASCII, SHORT and LONG
// entries. Only files whose Exif Model is "Canon EOS D30", "Canon EOS D60" or
// "Canon EOS 10D" are rendered; every other file gives an empty text.
namespace MakerNoteLister {

// fileName is opened as given (a bare name resolves against the current
// folder). A file that cannot be opened throws EInOutError and leaves text
// as it was; a read error after the open ends the listing with the text
// built so far. The lister keeps its state at namespace level: one file at a
// time, not re-entrant.
void ListCanonMakerNote(const std::string& fileName, std::string& text);

}  // namespace MakerNoteLister
