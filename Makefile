# Thin wrapper around CMake: everything the program and its tests need is installed
# by scripts/install-deps, so a fresh Debian 12 machine gets there with one command.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
JOBS ?= 2

.PHONY: deps configure build run test bench fuzz clean

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./carvetra

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Google benchmarks, on generated archives of 1,000 to 100,000 cards (about a
# minute); bench/compare times the same work against other tools.
bench: build
	cd $(BUILD) && for b in bench/*_bench; do ./$$b || exit 1; done

# Each fuzz target runs for FUZZ_SECONDS; its corpus and any finding stay in build-fuzz/.
FUZZ_SECONDS ?= 60
fuzz: deps
	@if [ ! -f build-fuzz/CMakeCache.txt ]; then \
	  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCARVETRA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build build-fuzz -j $(JOBS)
	@set -e; for t in build-fuzz/fuzz/*_fuzz; do \
	  name=$$(basename $$t); mkdir -p build-fuzz/corpus/$$name; \
	  seeds=""; [ -d fuzz/regressions/$$name ] && seeds=fuzz/regressions/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ build-fuzz/corpus/$$name $$seeds > build-fuzz/$$name.log 2>&1 || { tail -n 30 build-fuzz/$$name.log; exit 1; }; tail -n 1 build-fuzz/$$name.log; \
	done

clean:
	rm -rf $(BUILD)
