#!/usr/bin/env bash
# Fails when the folders of src/ stop forming layers: when a folder includes,
# through any chain of folders, a folder that includes it back. Every folder
# directly under src/ counts as one (src/solver/feasibility is solver,
# src/widgets/msgbox is widgets); an include between two files of the same
# folder is no arrow. For each arrow of a cycle found it names the file and
# line that makes it, so the include that runs back up can be moved or cut.
# When the folders form layers it prints them, lowest first: a folder only
# includes folders of the layers before its own.
# Usage: scripts/folder_layers.sh   (from anywhere; checks this checkout)
set -euo pipefail
cd "$(dirname "$0")/.."

[ -d src ] || { echo "folder layers: no src/ folder" >&2; exit 1; }

# shellcheck source=scripts/include_lines.sh
source scripts/include_lines.sh

# One line per quoted include between folders: from, to, file:line. A name
# outside src/ (a test helper, a system header written with quotes) is none.
arrows() {
  local file line quote name target folder
  while IFS=$'\t' read -r file line quote name target; do
    [ "$quote" = '"' ] || continue
    folder=${file#src/}
    [[ $folder == */* && $target == */* && $target != ../* ]] || continue
    [ -d "src/${target%%/*}" ] || continue
    printf '%s\t%s\t%s:%s\n' "${folder%%/*}" "${target%%/*}" "$file" "$line"
  done < <(include_lines src)
}

# Folders without a single include still make a layer.
folders() {
  find src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort
}

arrows | awk -F '\t' -v folder_list="$(folders | tr '\n' ' ')" '
function sortNames(list, count,   i, j, v) {
  for (i = 2; i <= count; i++) {
    v = list[i]
    for (j = i - 1; j >= 1 && list[j] > v; j--) list[j + 1] = list[j]
    list[j + 1] = v
  }
}
# Breadth first from s over the arrows, neighbours in name order, so that the
# shortest chains are found and the same ones on every run.
function reachFrom(s,   queue, head, tail, u, k, v) {
  head = 1; tail = 1; queue[1] = s; dist[s, s] = 0
  while (head <= tail) {
    u = queue[head++]
    for (k = 1; k <= outCount[u]; k++) {
      v = outTo[u, k]
      if ((s, v) in dist) continue
      dist[s, v] = dist[s, u] + 1
      parent[s, v] = u
      queue[++tail] = v
    }
  }
}
BEGIN {
  n = split(folder_list, names, " ")
  for (i = 1; i <= n; i++) known[names[i]] = 1
}
{
  from = $1; to = $2
  if (from == to) next
  for (f = 1; f <= 2; f++) if (!($f in known)) { known[$f] = 1; names[++n] = $f }
  if (!((from, to) in witness)) {
    witness[from, to] = $3
    outTo[from, ++outCount[from]] = to
  }
  includes[from, to]++
}
END {
  sortNames(names, n)
  for (i = 1; i <= n; i++) {
    u = names[i]
    for (k = 1; k <= outCount[u]; k++) list[k] = outTo[u, k]
    sortNames(list, outCount[u])
    for (k = 1; k <= outCount[u]; k++) outTo[u, k] = list[k]
  }
  for (i = 1; i <= n; i++) reachFrom(names[i])

  # Folders that reach each other share a cycle; each such group is reported
  # once, by its shortest cycle (the first by name among equals).
  cycles = 0
  for (i = 1; i <= n; i++) {
    s = names[i]
    if (s in reported) continue
    best = ""; bestLength = 0; group = ""
    for (j = i; j <= n; j++) {
      t = names[j]
      if (!((s, t) in dist) || !((t, s) in dist)) continue
      reported[t] = 1
      group = group (group == "" ? "" : " ") t
      for (k = 1; k <= n; k++) {
        u = names[k]
        if (!((u, t) in witness) || !((t, u) in dist)) continue
        if (best == "" || dist[t, u] + 1 < bestLength) { best = t; bestLength = dist[t, u] + 1; last = u }
      }
    }
    if (best == "") continue
    cycles++
    # The chain best -> ... -> last, which the arrow last -> best closes.
    m = bestLength
    chain[m - 1] = last
    for (k = m - 2; k >= 0; k--) chain[k] = parent[best, chain[k + 1]]
    for (k = 0; k < m; k++) {
      a = chain[k]; b = chain[(k + 1) % m]
      # The cycle as read from b: b -> ... -> a -> b.
      text = b
      for (r = 1; r <= m; r++) text = text " -> " chain[(k + 1 + r) % m]
      more = includes[a, b] - 1
      others = ""
      if (more == 1) others = " (and 1 more include)"
      if (more > 1) others = " (and " more " more includes)"
      printf "%s: %s -> %s closes the cycle %s%s\n", witness[a, b], a, b, text, others > "/dev/stderr"
    }
    if (m > 2 || group != chain[0] " " chain[1] && group != chain[1] " " chain[0])
      printf "folders that include each other: %s\n", group > "/dev/stderr"
  }
  if (cycles > 0) {
    plural = (cycles > 1) ? "s" : ""
    printf "folder layers: %d cycle%s; a folder must not include a folder that includes it back\n",
      cycles, plural > "/dev/stderr"
    exit 1
  }

  # A folder sits one layer above the highest folder it includes.
  for (round = 1; round <= n; round++)
    for (i = 1; i <= n; i++) {
      u = names[i]
      for (k = 1; k <= outCount[u]; k++)
        if (level[outTo[u, k]] + 1 > level[u]) level[u] = level[outTo[u, k]] + 1
    }
  top = 0
  for (i = 1; i <= n; i++) if (level[names[i]] > top) top = level[names[i]]
  line = ""
  for (l = 0; l <= top; l++) {
    layer = ""
    for (i = 1; i <= n; i++) if (level[names[i]] + 0 == l) layer = layer (layer == "" ? "" : ", ") names[i]
    line = line (l == 0 ? "" : " < ") layer
  }
  print "folder layers: ok, lowest first: " line
}'
