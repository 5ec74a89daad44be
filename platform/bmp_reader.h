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
//
// What counts as what:
//   - A file of fewer than 14 bytes, or one that ends inside its headers, masks, palette
//     or pixel rows (each row padded to 4 bytes, the last one included), is cut short;
//     so is run-length data that ends before its end-of-bitmap mark.
//   - A signature other than "BM", a header size not listed above, width <= 0, height
//     0, planes other than 1, a depth and compression that do not go together
//     (run-length data must be bottom-up; core headers hold 1, 4, 8 or 24 bits) or more
//     than 2^24 pixels (4096 x 4096) are invalid, whatever the compression. The pixel
//     limit is checked before anything is allocated, and uncompressed pixels are
//     checked to be present before the bitmap is.
//   - Only the headers are read before they are checked; after them, no more than the
//     picture they describe can take: its rows, or for run-length data at most four
//     bytes a pixel, two a row and two for the end mark (data that has not ended by then
//     counts as cut short). Whatever follows in the file is never read.
//
// How the picture is read:
//   - Palettes: 2^bpp entries, or the header's colours-used count when it is not 0
//     (never more than 2^bpp are used); RGBTRIPLE entries for core headers, RGBQUAD
//     otherwise. An index beyond the palette is black.
//   - 16 bits without bit fields are 5-5-5, 32 bits are 8-8-8 with the top byte
//     ignored; bit-field masks of any width scale to 0..255, and alpha is dropped.
//   - The pixels start at the file header's offset when it lies past the palette and
//     inside the file; otherwise (0, or pointing into the headers) right after the
//     palette entries the header declares.
//   - Run-length data: runs and deltas that leave the bitmap are clipped, never
//     wrapped; pixels that no run reaches keep palette colour 0, as in a fresh bitmap
//     whose pixel bits are all 0.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace plat {

// Decodes a whole BMP file held in memory. The bitmap comes back marked as changed all
// over, as any newly sized bitmap is.
Bitmap DecodeBmp(const std::uint8_t* data, std::size_t size);

// Loads a BMP file by path (already resolved by the caller's backend) with POSIX calls.
// EFOpenError names `shown_name` (what the game asked for) when the path cannot be
// opened or is not a regular file (opening never waits on a named pipe); then as
// DecodeBmp.
Bitmap LoadBmpFile(const std::string& path, const std::string& shown_name);

}  // namespace plat
