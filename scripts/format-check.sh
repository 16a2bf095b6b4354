#!/usr/bin/env bash
# Whether every C++ source the repository holds is formatted as .clang-format
# says: clang-format --dry-run -Werror over git ls-files, naming each file and
# line that differs; exit 1 when any does. Changes nothing.
# Usage: scripts/format-check.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${1:-${CLANG_FORMAT:-clang-format}}"
if ! command -v "$clang_format" >/dev/null; then
  echo "format-check: $clang_format not found (scripts/deps.sh test installs it)" >&2
  exit 2
fi
echo "== format: $("$clang_format" --version)"
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r "$clang_format" --dry-run -Werror; then
  echo "format-check: the files above differ from .clang-format (clang-format -i FILE)" >&2
  exit 1
fi
echo "format: every source as .clang-format says"
