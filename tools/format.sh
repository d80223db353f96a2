#!/usr/bin/env bash
# Formats every C and C++ source of the tree (tracked, or new and not
# ignored) with clang-format and the tree's .clang-format. With --check it
# changes nothing and fails, naming the files, when one is not formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c')
if [ "${1:-}" != --check ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
report=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1 || true)
unformatted=$(grep -o '^[^ :]*:[0-9]*:[0-9]*: error:' <<<"$report" | cut -d: -f1 | sort -u || true)
[ -z "$unformatted" ] && exit 0
echo "not formatted (tools/format.sh formats them):" >&2
sed 's/^/  /' <<<"$unformatted" >&2
exit 1
