# The whole set-up on a fresh Debian 12 machine:
#   make play            installs what is missing, builds and starts dealora
#   make play GAME=gridora
#   make test            installs, builds and runs every test
#   make bench           builds and runs the benchmarks
BUILD ?= build
GAME ?= dealora
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test play bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	@bash scripts/headless.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

play: build
	@if [ ! -x $(BUILD)/bin/$(GAME) ]; then \
	  echo "'$(GAME)' is not built yet: no such program in this version."; exit 1; fi
	cd $(BUILD)/bin && ./$(GAME)

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD)
