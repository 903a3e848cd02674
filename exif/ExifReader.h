#pragma once

#include <string>

// The camera-data reader: the five status-bar texts of one JPEG file.
namespace ExifReader {

// Fills the five texts from the file at path. A path that names no file
// leaves them empty; a file that cannot be opened leaves them empty and
// throws EInOutError. Later read errors only show as text in ExifExtra.
void ReadExif(const std::string& path);

extern std::string ExifCamera;    // model, colour space, byte-order mark
extern std::string ExifDate;      // when the picture was taken
extern std::string ExifExposure;  // exposure settings
extern std::string ExifLens;      // focal length, lens aperture, focus
extern std::string ExifExtra;     // white balance, size, parameters, flash, error

}  // namespace ExifReader
