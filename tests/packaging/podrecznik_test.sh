#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages and the bash completion as the build wrote them: the pages
# render without a complaint from groff (as lintian checks them) with every
# section and every option of --help, and the completion offers the commands,
# options, addressees and effect names, which the program accepts.
# Usage: podrecznik_test.sh BUILD_DIR
set -uo pipefail
build=$1
doc=$build/doc
cli=$build/app/klatwomat-cli
command -v man >/dev/null || { echo "SKIP: man is not installed (man-db)"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in klatwomat klatwomat-cli; do
  # lintian's own call; anything on stderr is a groff warning.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$doc/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: groff says: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$doc/$page.1" 2>&1 | col -b)
  for section in NAZWA SKŁADNIA OPIS OPCJE PLIKI ŚRODOWISKO "KOD WYJŚCIA" PRZYKŁADY; do
    grep -qx "$section" <<<"$text" || fail "$page.1 has no section $section"
  done
  cmp -s "$doc/$page.1.gz" <(gzip -9n -c "$doc/$page.1") || fail "$page.1.gz is not gzip -9n of $page.1"
done

# Every option and command of --help on the page.
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$doc/klatwomat-cli.1" 2>/dev/null | col -b)
help=$("$cli" --help)
words=$(awk '/^(Polecenia|Opcje):$/ { on = 1; next } /^$/ { on = 0 } on && /^  [^ ]/ { print $1 }' <<<"$help")
[ "$(wc -w <<<"$words")" -ge 10 ] || fail "--help lists too few commands and options: $words"
for word in $words; do
  grep -q -- "^ *$word\b" <<<"$page" || fail "klatwomat-cli.1 does not describe $word"
done
for effect in "Wszystkie na małe" "Pierwsze litery zdań na WIELKIE" "Usuń polskie litery"; do
  grep -q "\"$effect\"" <<<"$page" || fail "klatwomat-cli.1 does not name the effect \"$effect\""
done

# The completion, called as bash calls it: the words of the line and the one
# under the cursor; what it offers, one per line, sorted.
source "$doc/klatwomat-cli" || fail "the completion does not load"
[ "$(complete -p klatwomat-cli)" = "complete -F _klatwomat_cli klatwomat-cli" ] ||
  fail "complete -p: $(complete -p klatwomat-cli 2>&1)"
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _klatwomat_cli klatwomat-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
all_effects=$'DmDm\nJęzyk blogowy\nLosowo\nPierwsze litery zdań na WIELKIE\nUsuń polskie litery\nWszystkie na małe\nWszystkie na wielkie\nmDmD'
check() {  # check "what it is" "expected, one per line" WORDS...
  local what=$1 expected=$2
  shift 2
  local got
  got=$(offers "$@")
  [ "$got" = "$(printf '%s' "$expected" | sort)" ] || fail "$what: offers [${got//$'\n'/|}], expected [${expected//$'\n'/|}]"
}
check "commands" $'efekt\nsprawdz\nzdania\nzyczenia' klatwomat-cli ""
check "commands by prefix" $'zdania\nzyczenia' klatwomat-cli z
check "command after an option's value" $'efekt\nsprawdz\nzdania\nzyczenia' klatwomat-cli --ziarno 7 ""
check "options" $'--adresat\n--bez-imienia\n--cp1250\n--help\n--imie\n--katalog\n--version\n--ziarno' \
  klatwomat-cli zdania 3 --
check "option by prefix" "--adresat" klatwomat-cli zdania 3 --a
check "addressees" $'grupa\nkobieta\nmezczyzna' klatwomat-cli zyczenia --adresat ""
check "addressee by prefix" "kobieta" klatwomat-cli --adresat k
check "nothing for a first name" "" klatwomat-cli zdania 3 --imie ""
check "nothing for a count" "" klatwomat-cli zdania ""
check "effects" "$all_effects" klatwomat-cli efekt ""
check "effects after options" "$all_effects" klatwomat-cli --cp1250 efekt ""
check "effect with a Polish letter" "Język blogowy" klatwomat-cli efekt Ję
check "effect in open double quotes" "Usuń polskie litery" klatwomat-cli efekt '"Usu'
check "effect in open single quotes" $'Wszystkie na małe\nWszystkie na wielkie' klatwomat-cli efekt "'Wszystkie na"
check "effect with escaped spaces" "Wszystkie na małe" klatwomat-cli efekt 'Wszystkie\ na\ m'
check "nothing after the effect" "" klatwomat-cli efekt "'Język blogowy'" ""

# Each effect the completion offers is one the program takes.
while IFS= read -r effect; do
  echo "Ala ma kota." | "$cli" efekt "$effect" >/dev/null || fail "klatwomat-cli refuses the offered effect \"$effect\""
done < <(offers klatwomat-cli efekt "")

[ "$failures" -eq 0 ] || exit 1
echo "manual pages and completion are sound"
