# The front door: `make run` to build and start Hullcat, `make test` to run every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test specimen screenshots bench install fuzz sweep format clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Installs into $(DESTDIR)$(PREFIX): bin/hullcat, share/hullcat/, the manual page,
# the desktop entry and the icon.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

run: build
	./build/hullcat

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

format:
	find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The fuzz targets (clang, libFuzzer, ASan and UBSan), each run for FUZZ_SECONDS from
# its seeds in fuzz/corpus/; then the program of the same build through event
# storms of STORM_EVENTS events in all (scripts/run-storm.sh).
FUZZ_SECONDS ?= 60
STORM_EVENTS ?= 1000000
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets hullcat hullcat_data mkstorm
	scripts/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)
	scripts/run-storm.sh build-fuzz $(STORM_EVENTS) 25000 $(JOBS)

# The fault sweep on the ASan+UBSan build: every allocation, read, open and deletion
# of each tour in tests/sweep/tours/ failed in turn; prints the counts and how the
# runs ended (make test runs a sample of it).
sweep: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target fault_sweep
	./build-test/tests/fault_sweep --jobs $(JOBS)

clean:
	rm -rf build build-test build-fuzz

specimen: build
	cmake --build --preset release --target specimen

screenshots: build
	scripts/make-screenshots.sh build/hullcat

bench: build
	cmake --build --preset release --target hullcat_bench
	./build/bench/hullcat_bench
	scripts/measure-window-idle.sh build 5
	scripts/measure-window-frame.sh build
