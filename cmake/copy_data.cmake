# SPDX-License-Identifier: GPL-3.0-or-later
# Copies what the program needs at run time beside the executable.
foreach(item Texty sound.wav)
  if(EXISTS ${SRC}/${item})
    file(COPY ${SRC}/${item} DESTINATION ${DST})
  endif()
endforeach()
