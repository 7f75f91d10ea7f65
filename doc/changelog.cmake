# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian changelog of the package from the program's version
# history (info/historia.txt, newest version first):
#   cmake -DHISTORIA=... -DOUT=changelog -DWERSJA=1.4 -DDATA=2005-05-04
#         -DOPIEKUN="Name <mail>" -P changelog.cmake
# The history gives no dates but the last release's, so it becomes one entry,
# of the current version on its release date, that lists every version.
cmake_policy(VERSION 3.25)
file(STRINGS "${HISTORIA}" linie ENCODING UTF-8)
list(GET linie 0 najnowsza)
string(REGEX REPLACE " .*" "" najnowsza "${najnowsza}")
if(NOT najnowsza STREQUAL WERSJA)
  message(FATAL_ERROR "${HISTORIA} begins with version ${najnowsza}, the project is ${WERSJA}")
endif()
execute_process(COMMAND date -u -R -d "${DATA} 12:00" OUTPUT_VARIABLE data_rfc OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(tekst "klatwomat (${WERSJA}) unstable; urgency=medium\n\n")
foreach(linia IN LISTS linie)
  if(linia MATCHES "^   - (.*)")
    set(zmiana "${CMAKE_MATCH_1}")
    # Debian's changelog lines stay within 80 columns.
    string(LENGTH "${zmiana}" dlugosc)
    if(dlugosc GREATER 72)
      message(FATAL_ERROR "${HISTORIA}: change too long for the changelog: ${zmiana}")
    endif()
    string(APPEND tekst "    - ${zmiana}\n")
  elseif(linia STREQUAL "")
    string(APPEND tekst "\n")
  else()
    string(APPEND tekst "  * Wersja ${linia}:\n")
  endif()
endforeach()
string(APPEND tekst "\n -- ${OPIEKUN}  ${data_rfc}\n")
file(WRITE "${OUT}" "${tekst}")
