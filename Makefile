BUILD ?= build
# Extra options for the configure step, e.g. CMAKE_ARGS=-DKLATWOMAT_WERROR=ON
CMAKE_ARGS ?=

.PHONY: run test build package deps clean

run: build
	./$(BUILD)/app/klatwomat

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The Debian package: $(BUILD)/klatwomat_<version>_<arch>.deb
package: build
	cmake --build $(BUILD) --target package

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)
	cmake --build $(BUILD)

deps:
	./scripts/install-deps.sh

clean:
	rm -rf $(BUILD)
