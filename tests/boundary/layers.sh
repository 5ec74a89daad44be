#!/usr/bin/env bash
# The layers of the game, as the table of docs/architecture.md gives them: which folder
# may include which, the platform's backend folders counted as folders of their own, and
# which folders may use Qt, SDL, X11 and GLib. Prints every include that the table does
# not allow, with what its folder may include, and fails if there is one.
# Usage: layers.sh [ROOT]
set -uo pipefail
shopt -s extglob
root="${1:-$(dirname "$0")/../..}"

# Patterns of the include paths (from the root of the tree) each folder may name. "The
# platform" is its shared headers, the files directly in platform/; its subfolders are
# the backends, which only the program entry names.
platform='platform/+([^/])'
declare -A may_include=(
  [app]="app/* presentation/* persistence/* components/* rules/* $platform"
  [presentation]="presentation/* rules/* $platform"
  [persistence]="persistence/* rules/* $platform"
  [rules]="rules/* platform/random.h platform/clock.h"
  [components]="components/* $platform"
  [platform]="$platform"
)
# Each backend, a folder under platform/ (qt, sdl, sim, and any later one), may include
# its own folder and the platform's shared headers.
backend_may_include() { echo "$1/* $platform"; }
# The program entry alone picks the real backend: the Qt window and the SDL sound.
entry=app/main.cpp
entry_may_also="platform/qt/* platform/sdl/*"

# The libraries below the platform, by the include paths of their headers, and the one
# folder that may use each.
declare -A library_of=(
  [Qt]='Q[A-Za-z]*'
  [SDL]='SDL*'
  [X11]='@(X11|xcb)/*'
  [GLib]='@(glib|gio|gobject)?(-*|/*|.h)'
)
declare -A library_folder=([Qt]=platform/qt [X11]=platform/qt [GLib]=platform/qt [SDL]=platform/sdl)

# The row of the table a file is in: its folder, or its backend's folder under platform/.
folder_of() {
  case $1 in
    platform/*/*) local rest=${1#platform/}; echo "platform/${rest%%/*}" ;;
    */*) echo "${1%%/*}" ;;
  esac
}

# An include in quotes that names no folder, or starts with ./ or ../, is found beside the
# including file. The path it stands for, from the root, with any ".." worked out.
resolve() {  # resolve FILE INCLUDE
  local file=$1 target=$2
  [[ $target == */* && $target != @(./|../)* ]] || target="$(dirname "$file")/$target"
  realpath -m --relative-to=. "$target"
}

allowed() {  # allowed TARGET PATTERNS...
  local target=$1 pattern
  shift
  for pattern in "$@"; do
    # shellcheck disable=SC2053  # the pattern is a pattern
    [[ $target == $pattern ]] && return 0
  done
  return 1
}

# The patterns as a reader knows them: the platform's own files as platform/<file>.
shown() {
  local text="$*"
  echo "${text//"$platform"/platform/<file>}"
}

status=0
files=0
refuse() {  # refuse FILE LINE TEXT WHY
  echo "$1:$2: $3  ($4)"
  status=1
}

cd "$root" || exit 2
while IFS= read -r -d '' file; do
  file=${file#./}
  folder=$(folder_of "$file")
  if [[ $folder == platform/* ]]; then
    read -ra patterns <<<"$(backend_may_include "$folder")"
  elif [[ -n ${may_include[$folder]+set} ]]; then
    read -ra patterns <<<"${may_include[$folder]}"
  else
    continue
  fi
  files=$((files + 1))
  [ "$file" = "$entry" ] && read -ra extra <<<"$entry_may_also" && patterns+=("${extra[@]}")
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    if [[ $text =~ include[[:space:]]*\"([^\"]+)\" ]]; then
      target=$(resolve "$file" "${BASH_REMATCH[1]}")
      allowed "$target" "${patterns[@]}" ||
        refuse "$file" "$line" "$text" "$folder/ may include $(shown "${patterns[@]}")"
    elif [[ $text =~ include[[:space:]]*\<([^\>]+)\> ]]; then
      target=${BASH_REMATCH[1]}
      for library in "${!library_of[@]}"; do
        # shellcheck disable=SC2053
        if [[ $target == ${library_of[$library]} && $folder != "${library_folder[$library]}" ]]; then
          refuse "$file" "$line" "$text" "$library only in ${library_folder[$library]}/"
        fi
      done
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file")
done < <(for top in app presentation persistence rules components platform; do
           [ -d "$top" ] && find "$top" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
                                 -o -name '*.cc' \) -print0
         done)
[ $status -eq 0 ] && echo "$files files: each includes only what the layer table allows its folder"
exit $status
