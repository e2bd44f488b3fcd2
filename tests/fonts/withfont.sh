#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: withfont.sh CONF FAMILY PROGRAM [ARG...]: runs PROGRAM with CONF as the fontconfig
# configuration, after checking that it really makes FAMILY the fixed font (a missing font would
# silently give another).
conf=$1 family=$2
shift 2
export FONTCONFIG_FILE="$conf"
found=$(fc-match -f '%{family}' monospace)
case "$found" in
*"$family"*) exec "$@" ;;
*) echo "the fixed font is \"$found\", not $family: is its package installed?" >&2; exit 1 ;;
esac
