# SPDX-License-Identifier: GPL-3.0-or-later
BUILD ?= build
# Extra options for the configure step, e.g. CMAKE_ARGS=-DKLATWOMAT_WERROR=ON
CMAKE_ARGS ?=

.PHONY: run test build package deps clean fuzz sanitize

run: build
	./$(BUILD)/app/klatwomat

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The core and the command line built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and their tests run (no windows: Qt's own
# libraries are not built for it).
SANITIZE_BUILD ?= $(BUILD)-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLATWOMAT_SANITIZE=ON \
	  -DKLATWOMAT_GUI=OFF -DKLATWOMAT_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD) --target core_tests cli_tests pisownia_tests pomoc_tests klatwomat-cli
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2 -E '_fuzz$$|^install_layout$$|^manual_and_completion$$|^package_lintian$$'

# The Debian package: $(BUILD)/klatwomat_<version>_<arch>.deb
package: build
	cmake --build $(BUILD) --target package

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD)

# Each fuzz target for FUZZ_SECONDS (the ctest runs are short smoke runs);
# new inputs that found new paths are kept in $(BUILD)/fuzz-corpus/<target>.
FUZZ_SECONDS ?= 120
FUZZ_TARGETS = settings lista_slow efekty

fuzz:
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD)/fuzz-corpus/$$t && \
	  dict=tests/fuzz/$$t.dict; \
	  ./$(BUILD)/tests/fuzz/$${t}_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    $$( [ -f $$dict ] && echo -dict=$$dict ) $(BUILD)/fuzz-corpus/$$t || exit 1; \
	done

deps:
	./scripts/install-deps.sh

clean:
	rm -rf $(BUILD)
