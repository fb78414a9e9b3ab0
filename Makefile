# `make run` builds and starts the game; `make test` builds and runs every test.
# Both first install the Debian packages the build needs.
# The tests run under Xvfb. xvfb-run is looked up by the recipe's shell, after deps has
# installed it, not when make starts (on a fresh machine it is not there yet).
# Without GLX the window tests draw through SDL's software renderer: no GL driver is loaded,
# so tests do not depend on the machine's GL stack (whose allocations the leak checker reports).
XVFB := xvfb-run -a -s '-screen 0 1280x800x24 -extension GLX'
# Run by make, a window or system test without a real display fails instead of skipping.
DISPLAY_TESTS := RUMMI_DISPLAY_TESTS=required

.PHONY: deps build run test asan fuzz clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/bin/rummi

test: build
	$(DISPLAY_TESTS) $(XVFB) ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	$(DISPLAY_TESTS) $(XVFB) ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

clean:
	rm -rf build build-asan build-fuzz
