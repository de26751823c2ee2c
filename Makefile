# The front door: `make run` to build and start Hullcat, `make test` to run every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test specimen screenshots bench install format clean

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
	find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-test

specimen: build
	cmake --build --preset release --target specimen

screenshots: build
	scripts/make-screenshots.sh build/hullcat

bench: build
	cmake --build --preset release --target hullcat_bench
	./build/bench/hullcat_bench
