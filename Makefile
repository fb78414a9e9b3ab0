# `make run` builds and starts the game; `make test` builds and runs every test.
# Both first install the Debian packages the build needs.
# Without GLX the window tests draw through SDL's software renderer: no GL driver is loaded,
# so tests do not depend on the machine's GL stack (whose allocations the leak checker reports).
XVFB := $(shell command -v xvfb-run >/dev/null 2>&1 && echo "xvfb-run -a -s '-screen 0 1280x800x24 -extension GLX'")

.PHONY: deps build run test asan fuzz clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/bin/rummi

test: build
	$(XVFB) ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	$(XVFB) ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

clean:
	rm -rf build build-asan build-fuzz
