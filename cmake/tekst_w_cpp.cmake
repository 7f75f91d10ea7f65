# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a text file as a C++ raw string literal, to be #included where the
# text is needed: cmake -DIN=tekst.txt -DOUT=tekst.inc -P tekst_w_cpp.cmake
# The file's last line break is dropped.
cmake_policy(VERSION 3.25)
file(READ "${IN}" tekst)
string(REGEX REPLACE "\n$" "" tekst "${tekst}")
if(tekst MATCHES "\\)tekst\"")
  message(FATAL_ERROR "${IN} holds the literal's closing sequence )tekst\"")
endif()
file(WRITE "${OUT}.tmp" "R\"tekst(${tekst})tekst\"\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
