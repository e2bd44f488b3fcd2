#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files that install vandrel on the desktop with the desktop's own validators:
# the desktop entry, the AppStream metadata and the manual page.
# Usage: validate.sh SOURCE_FOLDER. Exits 1 on any error, 77 (skipped) when no validator is
# installed, else 0. A validator that is missing is skipped on its own.
src=${1:?usage: validate.sh SOURCE_FOLDER}
ran=0
failed=0

# check TOOL FILE STRICT COMMAND...: runs COMMAND when TOOL is installed. It fails on a non-zero
# status, and when STRICT is yes on any output too (man reports groff's warnings but exits 0).
check() {
    tool=$1 file=$2 strict=$3
    shift 3
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        return
    fi
    ran=$((ran + 1))
    out=$("$@" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || { [ "$strict" = yes ] && [ -n "$out" ]; }; then
        printf 'FAILED: %s %s\n%s\n' "$tool" "$file" "$out"
        failed=1
    else
        printf 'ok: %s %s\n' "$tool" "$file"
        [ -z "$out" ] || printf '%s\n' "$out"
    fi
}

desktop=$src/data/desktop/cz.vandrel.Vandrel.desktop
metainfo=$src/data/desktop/cz.vandrel.Vandrel.metainfo.xml

check desktop-file-validate "$desktop" no desktop-file-validate "$desktop"
check appstreamcli "$metainfo" no appstreamcli validate --no-net "$metainfo"
for manpage in "$src/docs/vandrel.1" "$src/docs/vandrel-term.1"; do
    # shellcheck disable=SC2016  # $1 belongs to the inner shell
    check man "$manpage" yes sh -c 'LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null' sh "$manpage"
    # In the C locale the page goes to an ASCII terminal, where groff warns of each letter it
    # cannot show.
    # shellcheck disable=SC2016
    check man "$manpage" yes sh -c 'LC_ALL=C man --warnings -l "$1" 2>&1 >/dev/null' sh "$manpage"
done

[ "$failed" -eq 0 ] || exit 1
[ "$ran" -gt 0 ] || exit 77
exit 0
