#!/usr/bin/env bash
# Writes a 32 x 32 two-colour Windows cursor file (.cur) from a text picture:
#   make_cursor.sh PICTURE OUTPUT
# The picture has a line "hotspot X Y" and then up to 32 rows of up to 32 pixels, top row
# first: X black, o white, . transparent; missing pixels are transparent; lines that begin
# with # are comments. The file holds one image: a bitmap header, a black and white colour
# table, the colour bits and the transparency mask, both bottom row first.
set -euo pipefail
picture=$1
output=$2
size=32

fail() { echo "make_cursor: $picture: $1" >&2; exit 1; }

rows=()
hotspot=""
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  case $line in
    '#'*) ;;
    hotspot\ *) hotspot=${line#hotspot } ;;
    *) [[ $line =~ ^[Xo.]*$ ]] || fail "pixels are X, o or ., not '$line'"
       [ ${#line} -le $size ] || fail "a row is wider than $size pixels"
       rows+=("$line") ;;
  esac
done < "$picture"
[[ $hotspot =~ ^([0-9]+)\ ([0-9]+)$ ]] || fail "no line 'hotspot X Y'"
hot_x=${BASH_REMATCH[1]}
hot_y=${BASH_REMATCH[2]}
[ "$hot_x" -lt $size ] && [ "$hot_y" -lt $size ] || fail "hotspot outside the picture"
[ ${#rows[@]} -le $size ] || fail "more than $size rows"

bytes=""  # printf escapes of the whole file, in order
put8() { local hex; printf -v hex '\\x%02x' $(($1 & 255)); bytes+=$hex; }
put16() { put8 "$1"; put8 $(($1 >> 8)); }
put32() { put16 $(($1 & 65535)); put16 $(($1 >> 16)); }

row_bytes=$((size / 8))
mask_bytes=$((row_bytes * size))
image_bytes=$((40 + 8 + 2 * mask_bytes))

# Directory: reserved, type 2 (cursor), one entry: size, no palette count, hotspot,
# image length and offset.
put16 0; put16 2; put16 1
put8 $size; put8 $size; put8 0; put8 0
put16 "$hot_x"; put16 "$hot_y"
put32 $image_bytes; put32 22
# Bitmap header: the height counts the colour bits and the mask together; 1 bit a pixel.
put32 40; put32 $size; put32 $((2 * size)); put16 1; put16 1
put32 0; put32 $((2 * mask_bytes)); put32 0; put32 0; put32 0; put32 0
# Colour 0 black, colour 1 white.
put32 0; put32 0x00ffffff

# bits ROW CHAR: the row's bytes, a bit set where the pixel is CHAR, leftmost pixel highest.
bits() {
  local row=$1 on=$2 byte=0 x
  for ((x = 0; x < size; x++)); do
    byte=$((byte << 1))
    [ "${row:x:1}" = "$on" ] && byte=$((byte | 1))
    if ((x % 8 == 7)); then put8 $byte; byte=0; fi
  done
}
printf -v blank '%*s' $size ''
blank=${blank// /.}  # a whole row of transparent pixels
for plane in o .; do  # colour bits (white), then the mask (transparent)
  for ((y = size - 1; y >= 0; y--)); do
    row=${rows[y]:-}$blank
    bits "$row" "$plane"
  done
done

printf "$bytes" > "$output.tmp"
mv "$output.tmp" "$output"
