#!/bin/bash
# Regenerates the BMP fixtures of the picture reader's tests from two small pictures,
# with tools that know nothing of our reader: ImageMagick and netpbm for the usual
# variants, and byte-by-byte for the run-length ones ImageMagick does not write (RLE4, and
# RLE8 with deltas). Every file is then decoded by ImageMagick and compared with the
# picture the tests expect, so the expectations do not rest on our reader alone.
#
#   PICTURE (7x5, odd width so that rows need padding):   MONO (11x5, two colours):
#     R R R R G B K                                          W K K K K K K K K K W
#     W C M Y K R G                                          K W K K K K K K K W K
#     B B B W W W W                                          W W W K K W W K K K K
#     G R G R G R B                                          K K K W W K K W W W W
#     K Y Y C C M W                                          W K W K W K W K W K W
#   R red, G green, B blue, C cyan, M magenta, Y yellow, K black, W white: each channel 0
#   or 255, so that 5- and 6-bit channels and palette reduction keep them exactly.
#
# Needs imagemagick (the real /usr/bin/convert) and netpbm. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/fixtures"
CONVERT=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A RGB=([R]="255 0 0" [G]="0 255 0" [B]="0 0 255" [C]="0 255 255" [M]="255 0 255"
                [Y]="255 255 0" [K]="0 0 0" [W]="255 255 255" [g]="128 128 128")
PICTURE=(RRRRGBK WCMYKRG BBBWWWW GRGRGRB KYYCCMW)
MONO=(WKKKKKKKKKW KWKKKKKKKWK WWWKKWWKKKK KKKWWKKWWWW WKWKWKWKWKW)
# The mono picture in red and blue, for a 1-bit palette that is not black and white.
MONO_RB=(RBBBBBBBBBR BRBBBBBBBRB RRRBBRRBBBB BBBRRBBRRRR RBRBRBRBRBR)
# What the hand-made RLE8 file with a delta holds: g is palette colour 0 (grey), where
# no run reaches.
DELTA=(Bgggggg ggggggg BRGgggg gggggGG RRRgggg)

# ppm FILE ROWS... : a plain PPM of the rows, letters mapped through RGB.
ppm() {
  local out=$1; shift
  local rows=("$@") width=${#1}
  {
    echo "P3 $width ${#rows[@]} 255"
    for row in "${rows[@]}"; do
      for ((i = 0; i < ${#row}; i++)); do
        echo "${RGB[${row:i:1}]}"
      done
    done
  } >"$out"
}
ppm "$work/picture.ppm" "${PICTURE[@]}"
ppm "$work/mono.ppm" "${MONO[@]}"
ppm "$work/mono_rb.ppm" "${MONO_RB[@]}"

im() { "$CONVERT" "$@"; }
im "$work/picture.ppm" BMP2:core_24.bmp
im "$work/picture.ppm" -type palette BMP2:core_4.bmp
im "$work/mono.ppm" -monochrome BMP2:core_1.bmp
ppmtobmp -quiet -os2 -bpp 8 "$work/picture.ppm" >core_8.bmp
im "$work/picture.ppm" BMP3:info_24.bmp
im "$work/picture.ppm" -type palette BMP3:info_4.bmp
im "$work/mono.ppm" -monochrome BMP3:info_1.bmp
ppmtobmp -quiet -windows -bpp 1 "$work/mono_rb.ppm" >info_1_red_blue.bmp
ppmtobmp -quiet -windows -bpp 8 "$work/picture.ppm" >info_8.bmp
im "$work/picture.ppm" -alpha set -define bmp3:alpha=true BMP3:info_32.bmp
im "$work/picture.ppm" -type palette -compress RLE BMP3:info_rle8.bmp
im "$work/picture.ppm" -intent Undefined BMP:v4_24.bmp
im "$work/mono.ppm" -monochrome -intent Undefined BMP:v4_1.bmp
im "$work/picture.ppm" BMP:v5_24.bmp
im "$work/picture.ppm" -type palette BMP:v5_4.bmp
im "$work/picture.ppm" -define bmp:subtype=RGB565 BMP:v5_16_565.bmp
im "$work/picture.ppm" -define bmp:subtype=RGB555 BMP:v5_16_555.bmp
im "$work/picture.ppm" -alpha set -define bmp:subtype=ARGB8888 BMP:v5_32_8888.bmp
im "$work/picture.ppm" -type palette -compress RLE BMP:v5_rle8.bmp

# Hand-made run-length files: file header, info header, palette, then the runs.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
bytes() { for b in "$@"; do printf "\\x$b"; done; }
rle_file() {  # rle_file OUT COMPRESSION BPP WIDTH HEIGHT "PALETTE(BBGGRR...)" DATA...
  local out=$1 compression=$2 bpp=$3 width=$4 height=$5 palette=($6); shift 6
  local count=${#palette[@]} data=("$@")
  local offset=$((14 + 40 + 4 * count))
  {
    printf BM; le32 $((offset + ${#data[@]})); le32 0; le32 $offset
    le32 40; le32 "$width"; le32 "$height"; le16 1; le16 "$bpp"; le32 "$compression"
    le32 ${#data[@]}; le32 2835; le32 2835; le32 "$count"; le32 0
    for c in "${palette[@]}"; do bytes "${c:4:2}" "${c:2:2}" "${c:0:2}" 00; done
    bytes "${data[@]}"
  } >"$out"
}
# Palette: 0 K, 1 R, 2 G, 3 B, 4 C, 5 M, 6 Y, 7 W. Bottom row first: an absolute run of
# 7 pixels; alternating two-colour runs; runs; an odd absolute run with its pad byte;
# the top row ends with end-of-bitmap instead of end-of-line.
rle_file info_rle4.bmp 2 4 7 5 "000000 ff0000 00ff00 0000ff 00ffff ff00ff ffff00 ffffff" \
  00 07 06 64 45 70 00 00 \
  06 21 01 30 00 00 \
  03 33 04 77 00 00 \
  00 05 74 56 00 00 02 12 00 00 \
  04 11 00 03 23 00 00 01
# Palette: 0 grey, 1 R, 2 G, 3 B. Three reds, a delta two right and one up, two greens,
# end-of-line, an absolute run of three with its pad byte, two end-of-lines, one blue and
# a delta to the end of the top row (ImageMagick reports a bitmap that ends part way
# through its last row as cut short).
rle_file info_rle8_delta.bmp 1 8 7 5 "808080 ff0000 00ff00 0000ff" \
  03 01 00 02 02 01 02 02 00 00 00 03 03 01 02 00 00 00 00 00 01 03 00 02 06 00 00 01

# Check every fixture against ImageMagick's own reading of it.
expect() {  # expect FILE ROWS...
  local file=$1; shift
  local want="" rows=("$@")
  for ((y = 0; y < ${#rows[@]}; y++)); do
    local row=${rows[y]}
    for ((x = 0; x < ${#row}; x++)); do
      local c=${row:x:1} rgb
      rgb=(${RGB[$c]})
      want+="$x,$y ${rgb[0]} ${rgb[1]} ${rgb[2]}"$'\n'
    done
  done
  local got
  got=$("$CONVERT" "$file" -depth 8 -alpha off txt:- |
        sed -n 's/^\([0-9]*,[0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
  if [[ "$got"$'\n' != "$want" ]]; then
    echo "ImageMagick reads $file differently:" >&2
    diff <(echo "$want") <(echo "$got") >&2 || true
    exit 1
  fi
}
for f in core_24 core_4 core_8 info_24 info_4 info_8 info_32 info_rle8 info_rle4 v4_24 \
         v5_24 v5_4 v5_16_565 v5_16_555 v5_32_8888 v5_rle8; do
  expect $f.bmp "${PICTURE[@]}"
done
for f in core_1 info_1 v4_1; do expect $f.bmp "${MONO[@]}"; done
expect info_1_red_blue.bmp "${MONO_RB[@]}"
expect info_rle8_delta.bmp "${DELTA[@]}"
ls -l *.bmp
