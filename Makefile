# Thin wrapper around CMake. Each target first installs, through scripts/install-deps,
# the Debian packages it needs, so a fresh Debian 12 machine gets there with one command.
#
#   make install     the program into its folder (~/Carvetra or $CARVETRA_HOME) and the menu
#   make run         the same, then starts the installed program
#   make uninstall   removes the program and its menu entry; the data stays
#   make test        builds the program and its tests, runs every test (headless)
#   make bench       the benchmarks and the archive generator, then runs them
#   make fuzz        every fuzz target for FUZZ_SECONDS, with clang
#   make sanitize    the core and window tests under AddressSanitizer and UBSan
#   make windows     the Windows setup program build-windows/Carvetra-Setup-VERSION.exe
#                    (the first time also Qt for Windows: about a quarter of an hour)
#   make smoke-windows  installs that setup program under Wine, logs in and saves a card
#   make test-windows  the core's tests built for Windows and run under Wine
#   make clean       removes the build trees, never the program folder
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
# WERROR=ON turns every warning into an error, as CI does.
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCARVETRA_WERROR=$(WERROR)
JOBS ?= 2
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
WINDOWS_BUILD ?= build-windows

# The program folder, as scripts/install-program chooses it; read by the shell, so that
# a folder name with "$" in it stays as it is.
PROGRAM = "$${CARVETRA_HOME:-$$HOME/Carvetra}/carvetra"

.PHONY: deps configure program build install run uninstall test test-windows benchmarks bench fuzz sanitize windows smoke-windows clean

# configure FOLDER, FLAGS: configures the folder with those flags. CMake runs every time
# (a fraction of a second), so that a package just installed is found and flags given on
# the command line take effect.
define configure
	@cmake -S . -B $(1) -G Ninja $(2) > /dev/null
endef

deps:
	@bash scripts/install-deps test

configure:
	$(call configure,$(BUILD),$(CMAKE_FLAGS))

# What the program needs beside it, and nothing else: the executable, its password file
# and its guide.
program:
	@bash scripts/install-deps run
	$(call configure,$(BUILD),$(CMAKE_FLAGS))
	cmake --build $(BUILD) -j $(JOBS) --target carvetra guide_pdf

install: program
	@bash scripts/install-program $(BUILD)

run: install
	exec $(PROGRAM)

uninstall:
	@bash scripts/install-program --remove

# The program, its tools and its tests; the benchmarks are left to "make bench".
build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

benchmarks:
	@bash scripts/install-deps bench
	$(call configure,$(BUILD),$(CMAKE_FLAGS))
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/bench/generator_test --gtest_brief=1

# The Google benchmarks, on generated archives of 1,000 to 100,000 cards (about a
# minute); bench/compare times the same work against other tools.
bench: benchmarks
	cd $(BUILD) && for b in bench/*_bench; do ./$$b || exit 1; done

# Each fuzz target runs for FUZZ_SECONDS; its corpus and any finding stay in build-fuzz/.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps fuzz
	@# clang is chosen when the folder is first configured.
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCARVETRA_FUZZ=ON > /dev/null
	$(call configure,$(FUZZ_BUILD),-DCARVETRA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARVETRA_WERROR=$(WERROR))
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@set -e; for t in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  name=$$(basename $$t); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  seeds=""; [ -d fuzz/regressions/$$name ] && seeds=fuzz/regressions/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$name $$seeds > $(FUZZ_BUILD)/$$name.log 2>&1 || { tail -n 30 $(FUZZ_BUILD)/$$name.log; exit 1; }; tail -n 1 $(FUZZ_BUILD)/$$name.log; \
	done

# The core and window test programs once each, under the sanitizers: any memory fault or
# undefined behaviour stops the run with its report.
sanitize:
	@bash scripts/install-deps test
	$(call configure,$(SANITIZE_BUILD),-DCMAKE_BUILD_TYPE=Debug -DCARVETRA_SANITIZE=ON -DCARVETRA_WERROR=$(WERROR))
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target core_tests gui_tests
	cd $(SANITIZE_BUILD)/tests && ./core_tests --gtest_brief=1 && QT_QPA_PLATFORM=offscreen ./gui_tests --gtest_brief=1

# The Windows program, cross-compiled with mingw-w64 against a Qt for Windows that
# scripts/build-qt-windows builds once per machine outside the source tree; the Linux
# build in $(BUILD) supplies the tools that run during the build.
windows:
	@bash scripts/install-deps windows
	@bash scripts/build-windows $(BUILD) $(WINDOWS_BUILD)

# The setup program installed silently under Wine into a temporary folder, the program
# started on Wine's own windows platform inside Xvfb: log in, save a vehicle card, close;
# the card must be the bytes the Linux program writes for it.
smoke-windows: windows
	@bash scripts/install-deps wine
	@bash tests/scripts/smoke_windows.sh $(BUILD) $(WINDOWS_BUILD)

# The core and its tests cross-compiled with mingw-w64 and run under Wine.
WINDOWS_TESTS_BUILD ?= build-windows-tests
test-windows:
	@WERROR=$(WERROR) bash scripts/test-windows $(WINDOWS_TESTS_BUILD)

# The cache of Qt for Windows (~/.cache/carvetra) stays: it takes long to build again.
clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WINDOWS_TESTS_BUILD) $(WINDOWS_BUILD)
