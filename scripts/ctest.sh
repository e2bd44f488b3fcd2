#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest in the build folder $1 with the suite's settings. When a test fails, its output's
# failure lines and last lines are printed again after ctest's summary, so that a log read from
# its end (as CI shows it) says why, not only which.
set -u
cd "$1" || exit 1
ctest --output-on-failure --no-tests=error --timeout 300 -j "${JOBS:-$(nproc)}" && exit 0
status=$?
log=Testing/Temporary/LastTest.log
[ -f "$log" ] || exit $status
awk '
  /^[0-9]+\/[0-9]+ Test: / { name = $3 }
  /^Output:$/ { inside = 1; n = 0; getline; next }
  /^<end of output>$/ { inside = 0; next }
  inside { lines[++n] = $0; next }
  /^Test Failed/ {
    if (n == 0 || name == "") next
    print "\n==== " name ": failure lines and last lines of its output"
    for (i = 1; i <= n; i++)
      if (lines[i] ~ /Failure|FAILED|[Ee]rror|Expected|Which is|Value of|actual|ERROR: AddressSanitizer|runtime error/)
        print "  | " lines[i]
    print "  ----"
    for (i = (n > 30 ? n - 29 : 1); i <= n; i++) print "  | " lines[i]
    name = ""; n = 0
  }
' "$log"
exit $status
