# shellcheck shell=bash
# The #include lines of the C++ sources, read the same way by the checks that
# judge them (core_includes.sh, folder_layers.sh). Sourced, not run; the
# caller stands in the repository root.

# Sets REPLY to the path below src/ that an include names, as the compiler
# finds it: a quoted name beside the including file first, then below src/,
# the one include folder the program has. A quoted name that climbs out of
# src/ gives a path starting with ../.
resolve_include() {
  local file_dir=$1 quote=$2 name=$3
  name=${name#./}
  if [ "$quote" = '"' ] && { [[ $name == ../* ]] || [ -e "$file_dir/$name" ]; }; then
    REPLY=$(realpath -m --relative-to=src "$file_dir/$name")
  else
    REPLY=${name#src/}
  fi
}

# Prints one tab-separated line per #include in the sources below the given
# folders, files in name order: the file, the line number, the quote (< or "),
# the name as written and the path below src/ it resolves to.
include_lines() {
  local hit file rest line text quote name
  local include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ $include_re ]] || continue
    quote=${BASH_REMATCH[1]}
    name=${BASH_REMATCH[2]}
    resolve_include "${file%/*}" "$quote" "$name"
    printf '%s\t%s\t%s\t%s\t%s\n' "$file" "$line" "$quote" "$name" "$REPLY"
  done < <(find "$@" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
             -o -name '*.inc' -o -name '*.ipp' \) -print0 | sort -z |
           xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include' || true)
}
