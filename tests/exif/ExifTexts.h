/*
 * Runs ExifReader on a path, on raw bytes or on a built fixture and returns its five results as
 * one comparable value. The overloads chain: a fixture becomes bytes, bytes become a temporary
 * file, and the path overload does the reading.
 */
#pragma once

#include <ostream>
#include <string>

#include "exif/ExifReader.h"
#include "tests/support/ExifFixture.h"

// The five texts of one ReadExif call, compared and printed as a whole.
struct TExifTexts {
    std::string Camera, Date, Exposure, Lens, Extra;
    bool operator==(const TExifTexts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TExifTexts& t) {
    return out << "{\"" << t.Camera << "\", \"" << t.Date << "\", \"" << t.Exposure << "\", \""
               << t.Lens << "\", \"" << t.Extra << "\"}";
}

inline TExifTexts ReadTexts(const std::string& path) {
    ExifReader::ReadExif(path);
    using namespace ExifReader;
    // Filled by position, so the order must match the members of TExifTexts.
    return {ExifCamera, ExifDate, ExifExposure, ExifLens, ExifExtra};
}

inline TExifTexts ReadTexts(const ExifFixture::TBytes& bytes) {
    ExifFixture::TTempFolder folder;
    const std::string path = folder.File("picture.jpg");
    ExifFixture::WriteBytes(path, bytes);
    return ReadTexts(path);
}

inline TExifTexts ReadTexts(const ExifFixture::TExifFile& file) { return ReadTexts(file.Build()); }
