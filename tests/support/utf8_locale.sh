#!/usr/bin/env bash
# The locale the scripts that start Wine hand it (scripts/utf8-locale), for
# the logins a user may have: a UTF-8 one stays, one that is not UTF-8 turns
# into the UTF-8 locale of its language (C.UTF-8 where none is set), and one
# whose UTF-8 form the machine lacks stops the run, naming cause and remedy.
#   utf8_locale.sh SOURCE_DIR
set -euo pipefail

helper=$1/scripts/utf8-locale
failures=0

# What Wine would run under, or "refused: MESSAGE".
given() { # given VARIABLE=VALUE...
  local said
  # shellcheck disable=SC2016 # expanded by the inner shell
  if said=$(env -i PATH="$PATH" "$@" bash -c 'source "$0" && zyr_utf8_locale 2>&1 &&
      echo "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}"' "$helper"); then
    echo "$said"
  else
    echo "refused: $(tr '\n' ' ' <<<"$said")"
  fi
}

check() { # check EXPECTED VARIABLE=VALUE...
  local expected=$1 actual
  shift
  actual=$(given "$@")
  # shellcheck disable=SC2053 # the expectation may be a pattern
  if [[ $actual != $expected ]]; then
    echo "FAILED: $* gives \"$actual\", not \"$expected\"" >&2
    failures=$((failures + 1))
  fi
}

check C.UTF-8 # no locale set at all
check C.UTF-8 LANG=POSIX
check C.UTF-8 LANG=C LC_CTYPE=POSIX
check C.UTF-8 LC_ALL=C.UTF-8
check pl_PL.UTF-8 LANG=pl_PL.ISO-8859-2
check pl_PL.UTF-8 LANG=pl_PL
# The Polish test runs set their own, and keep it.
check pl_PL.UTF-8 LANG=POSIX LC_ALL=pl_PL.UTF-8
check "refused: *xx_YY.ISO-8859-1*not installed*xx_YY.UTF-8*locale-gen*LANG=C.UTF-8*" LANG=xx_YY.ISO-8859-1

[ "$failures" -eq 0 ] || exit 1
echo "Wine gets the UTF-8 form of each login's locale, or the run stops saying what to install"
