# Fuzz smoke test of the settings file and emoticon file readers. The program
# builds with g++, so the libFuzzer target is compiled by clang++ directly; the
# test is skipped when no clang++ with libFuzzer is found.
find_program(KLATWOMAT_CLANGXX NAMES clang++ clang++-14)
set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(fuzz_program ${CMAKE_CURRENT_BINARY_DIR}/settings_fuzzer)
set(fuzz_flags -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

if(KLATWOMAT_CLANGXX AND NOT DEFINED KLATWOMAT_FUZZ_WORKS)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe.cpp
       "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(COMMAND ${KLATWOMAT_CLANGXX} ${fuzz_flags} ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe.cpp
                          -o ${CMAKE_CURRENT_BINARY_DIR}/fuzz_probe
                  RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
  if(probe EQUAL 0)
    set(KLATWOMAT_FUZZ_WORKS ON CACHE INTERNAL "clang++ builds libFuzzer targets")
  else()
    set(KLATWOMAT_FUZZ_WORKS OFF CACHE INTERNAL "clang++ builds libFuzzer targets")
  endif()
endif()

if(KLATWOMAT_CLANGXX AND KLATWOMAT_FUZZ_WORKS)
  set(fuzz_sources
      ${fuzz_dir}/settings_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/settings/ini_file.cpp
      ${CMAKE_SOURCE_DIR}/settings/emotki.cpp
      ${CMAKE_SOURCE_DIR}/settings/value_forms.cpp)
  add_custom_command(
    OUTPUT ${fuzz_program}
    COMMAND ${KLATWOMAT_CLANGXX} ${fuzz_flags} -I${CMAKE_SOURCE_DIR} ${fuzz_sources} -o ${fuzz_program}
    DEPENDS ${fuzz_sources}
            ${CMAKE_SOURCE_DIR}/settings/ini_file.h
            ${CMAKE_SOURCE_DIR}/settings/emotki.h
            ${CMAKE_SOURCE_DIR}/settings/value_forms.h
            ${CMAKE_SOURCE_DIR}/settings/holders.h
    COMMENT "Building the settings fuzz target with clang++"
    VERBATIM)
  add_custom_target(settings_fuzz ALL DEPENDS ${fuzz_program})
  add_test(NAME settings_fuzz
           COMMAND ${fuzz_program} -runs=20000 -seed=1 -max_len=4096 -dict=${fuzz_dir}/settings.dict)
else()
  add_test(NAME settings_fuzz COMMAND sh -c "echo 'clang++ with libFuzzer not found: skipped'; exit 77")
  set_tests_properties(settings_fuzz PROPERTIES SKIP_RETURN_CODE 77)
endif()
