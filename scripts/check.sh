#!/usr/bin/env bash
# The checks that run after the tests: formatting, the core include rule, the
# folder layers (no folder includes a folder that includes it back), the
# core and CLI tests once more under AddressSanitizer, UndefinedBehaviorSanitizer
# and the standard library's assertions (build-asan/), and a short run of every
# fuzz target (build-fuzz/, clang), and an install into a read-only prefix with
# the Debian package built from debian/ and read by lintian. Every check runs
# even when an earlier one fails; the exit code is 1 when any failed.
# Usage: scripts/check.sh [format|includes|layers|asan|fuzz|install]...   (all when none given)
# KETTA_FUZZ_RUNS and KETTA_FUZZ_SECONDS change the length of each fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_runs=${KETTA_FUZZ_RUNS:-20000}
fuzz_seconds=${KETTA_FUZZ_SECONDS:-60}

check_format() {
  local files
  mapfile -d '' files < <(git ls-files -z -- '*.h' '*.cpp')
  # With no file names clang-format would wait for standard input.
  [ ${#files[@]} -gt 0 ] || { echo "format: git lists no *.h or *.cpp file" >&2; return 1; }
  if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "Formatting differs from .clang-format; to fix:" >&2
    echo "  git ls-files '*.h' '*.cpp' | xargs clang-format -i" >&2
    return 1
  fi
  echo "format: ok (${#files[@]} files, $(clang-format --version | grep -oE '[0-9]+\.[0-9.]+' | head -1))"
}

check_includes() {
  scripts/core_includes.sh
}

check_layers() {
  scripts/folder_layers.sh
}

check_asan() {
  # ASan and UBSan report with exit codes no CLI command uses, so a CLI test
  # that expects a failing exit code cannot pass on a sanitizer report.
  cmake -S . -B build-asan -DKETTA_SANITIZE=ON -DKETTA_GUI=OFF -DKETTA_BENCH=OFF >/dev/null
  cmake --build build-asan -j "$jobs"
  (cd build-asan &&
    ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:exitcode=86 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87 \
    ctest -j "$jobs" --output-on-failure --timeout 600)
}

check_fuzz() {
  CXX=clang++ cmake -S . -B build-fuzz -DKETTA_FUZZ=ON -DKETTA_GUI=OFF -DKETTA_BENCH=OFF \
    -DKETTA_WERROR=ON >/dev/null
  # Only the fuzz targets: the rest of this tree is the same code as build-asan.
  local targets
  mapfile -t targets < <(cmake --build build-fuzz --target help |
    sed -nE 's/^(\.\.\. )?(fuzz_[A-Za-z0-9_]+)(:.*)?$/\2/p' | sort -u)
  if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz: the build defines no fuzz_* target" >&2
    return 1
  fi
  cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"
  local target
  for target in "${targets[@]}"; do
    [ -x "build-fuzz/bin/$target" ] || { echo "fuzz: $target is not in build-fuzz/bin" >&2; return 1; }
  done

  local failed=0 exe name work
  for exe in build-fuzz/bin/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    name=$(basename "$exe")
    # New inputs go to a scratch folder; a seed folder, when there is one, is
    # only read.
    work=build-fuzz/smoke/$name
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts"
    local seeds=()
    [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
    if "$exe" -runs="$fuzz_runs" -max_total_time="$fuzz_seconds" -timeout=10 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "${seeds[@]}" >"$work/log" 2>&1; then
      echo "fuzz: $name ok ($(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$work/log" |
        sed -E 's/Done //; s/ second/ s/'))"
    else
      tail -n 60 "$work/log" >&2
      echo "fuzz: $name failed; the input is in $work/artifacts/, the whole log in $work/log" >&2
      failed=1
    fi
  done
  return "$failed"
}

check_install() {
  scripts/install_check.sh build
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(format includes layers asan fuzz install)
failed=()
for step in "${steps[@]}"; do
  case $step in
    format | includes | layers | asan | fuzz | install) ;;
    *) echo "unknown check: $step (format, includes, layers, asan, fuzz, install)" >&2; exit 2 ;;
  esac
  echo "== $step"
  start=$SECONDS
  # A subshell outside any condition, so that set -e stops the step at its
  # first failing command (inside `if` it would not).
  set +e
  (set -e; "check_$step")
  status=$?
  set -e
  [ "$status" -eq 0 ] || failed+=("$step")
  echo "== $step: $((SECONDS - start)) s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED checks: ${failed[*]}" >&2
  exit 1
fi
echo "all checks passed: ${steps[*]}"
