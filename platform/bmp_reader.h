#pragma once
// Reading Windows BMP files: core (12-byte), info (40), V2/V3 (52/56), V4 (108) and V5
// (124) headers; 1, 4, 8, 16, 24 and 32 bits per pixel; BI_RGB, BI_RLE8, BI_RLE4 and
// BI_BITFIELDS; bottom-up and top-down rows. Pixels come out as 0x00RRGGBB.
//
// Failures raise exactly one of the platform's three picture errors:
//   EFOpenError     the file cannot be opened (missing, a directory, no permission);
//   EInvalidGraphic the signature or a header field is invalid or unsupported;
//   EReadError      the data ends before the picture does.
// No input, however malformed, crashes the reader or makes it read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace plat {

// Decodes a whole BMP file held in memory.
Bitmap DecodeBmp(const std::uint8_t* data, std::size_t size);

// Loads a BMP file by path (already resolved by the caller's backend).
Bitmap LoadBmpFile(const std::string& path, const std::string& shown_name);

}  // namespace plat
