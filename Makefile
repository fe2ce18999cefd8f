# `make test` and `make run` do everything on a fresh Debian 12 machine:
# install missing packages, configure, build, then test or open the window.
JOBS ?= $(shell nproc)

.PHONY: setup build test run bench clean

setup:
	tools/setup-debian

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

run: build
	build/default/src/quorvane

bench: build
	tools/run-benchmarks

clean:
	rm -rf build
