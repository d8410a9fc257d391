# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
SHELL := /bin/bash
NATIVE := build/native
WIN32 := build/win32
FUZZ := build/fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
# Tests run at once by `make test`.
TEST_JOBS ?= $(shell nproc)
# Where `make run` keeps the user's schedule data: outside build/, untouched by rebuilds.
DATA_DIR ?= $(HOME)/yavmor-data

.PHONY: setup build native win32 test run fuzz bench clean

setup:
	@scripts/setup

native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(NATIVE) -j $(JOBS)

win32:
	cmake -S . -B $(WIN32) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
	cmake --build $(WIN32) -j $(JOBS)

build: setup native win32

# Tests run side by side, as many as the machine has cores; each Win32 test in a
# Wine prefix and on a display of its own.
test: build
	cd $(NATIVE) && ctest --output-on-failure -j $(TEST_JOBS)
	ctest --test-dir $(WIN32) --output-on-failure -j $(TEST_JOBS)

# Benchmarks under Wine, one after another, each in a copy of the tests' prepared
# prefix on a display of its own; figures only, no pass or fail.
bench: setup win32
	scripts/wine-test --prepare $(CURDIR)/$(WIN32)/wineprefix
	for b in start_bench views_bench key_search_bench address_list_bench; do \
	  scripts/wine-test $(CURDIR)/$(WIN32)/wineprefix $(CURDIR)/$(WIN32)/bench/$$b.exe || exit 1; \
	done

run: build
	DATA_DIR=$(DATA_DIR) scripts/run $(WIN32)/yavmor.exe

fuzz: setup
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DYAVMOR_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz $(FUZZ)

clean:
	rm -rf build
