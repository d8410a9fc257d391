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

# Benchmarks under Wine, in a prefix of their own; figures only, no pass or fail.
bench: setup win32
	WINEPREFIX=$(CURDIR)/$(WIN32)/benchprefix scripts/with-display sh -c \
	  'scripts/wine-run $(CURDIR)/$(WIN32)/bench/views_bench.exe && \
	   scripts/wine-run $(CURDIR)/$(WIN32)/bench/key_search_bench.exe; rc=$$?; . scripts/wine-env; wineserver -k; exit $$rc'

run: build
	DATA_DIR=$(DATA_DIR) scripts/run $(WIN32)/yavmor.exe

fuzz: setup
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DYAVMOR_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz $(FUZZ)

clean:
	rm -rf build
