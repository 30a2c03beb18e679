# The whole set-up on a fresh Debian 12 machine:
#   make play            installs what is missing, builds dealora (and only
#                        what it loads: help, temp.mid, the sample pack) and
#                        starts it
#   make play GAME=gridora
#   make package         builds the Debian package build/cardgames_*.deb
#                        (CPack; `cmake --install build` installs the same)
#   make test            installs, builds the test programs (and the games and
#                        tools they start) and runs every test
#   make build           builds everything, the tools no test runs included
#                        (screenshot tools, benchmarks, contact sheets), so
#                        that none of them rots unnoticed
#   make shots           builds the screenshot tools (<game>_shots)
#   make bench           builds and runs the benchmarks and measures each game
#                        at rest (bench/atrest.py)
#   make soak            100,000 monkey actions per game under ASan and UBSan,
#                        each game with the seed of a run that once failed
BUILD ?= build
GAME ?= dealora
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test shots play package bench soak clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what ctest runs: the target test_programs gathers every test program
# with its dependencies.
test: configure
	cmake --build $(BUILD) -j $(JOBS) --target test_programs
	@bash scripts/headless.sh ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

shots: configure
	cmake --build $(BUILD) -j $(JOBS) --target dealora_shots gridora_shots

# Only the program and what it loads (its dependencies in CMake), not the
# tests, benchmarks and shot tools.
play: configure
	@case "$(GAME)" in dealora|gridora) ;; \
	  *) echo "'$(GAME)': no such game here (dealora or gridora)."; exit 1;; esac
	cmake --build $(BUILD) -j $(JOBS) --target $(GAME)
	cd $(BUILD)/bin && ./$(GAME)

# What the install copies, then CPack's DEB generator.
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target package_files
	cd $(BUILD) && cpack -G DEB

# The benchmarks, then each game at rest (first frame, CPU at rest, memory).
bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true
	@python3 bench/atrest.py --bin $(BUILD)/bin

SOAK_BUILD ?= build-soak
SOAK_ACTIONS ?= 100000
soak: deps
	@if [ ! -f $(SOAK_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(SOAK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON; fi
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target dealora_tests gridora_tests
	@for run in dealora:20261213 gridora:20240611; do \
	  game=$${run%%:*}; seed=$${run##*:}; \
	  echo "== $$game: $(SOAK_ACTIONS) monkey actions, seed $$seed"; \
	  MONKEY_SEED=$$seed MONKEY_ACTIONS=$(SOAK_ACTIONS) ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    bash scripts/headless.sh $(SOAK_BUILD)/bin/$${game}_tests --gtest_filter='*Monkey*' || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SOAK_BUILD)
