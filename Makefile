# `make test` and `make run` do everything on a fresh Debian 12 machine:
# install missing packages, configure, build, then test or open the window.
JOBS ?= $(shell nproc)

.PHONY: setup build test run package bench windows clean

setup:
	tools/setup-debian

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The test command runs every test four ways: the optimised build, the
# same tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
# the fuzz targets for a bounded time, and the whole application built for
# Windows, its tests, installer and zip run under Wine.
test: build
	ctest --preset default -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j 4
	$(MAKE) windows
	ctest --preset windows -j $(JOBS)

run: build
	build/default/src/quorvane

# The program for Windows, its tests, build/windows/quorvane-<version>-win64-setup.exe
# and build/windows/quorvane-<version>-win64.zip. Qt for Windows is built
# once per machine, into a cache outside the clone (tools/build-windows-qt).
windows: setup
	prefix=$$(tools/build-windows-qt) && cmake --preset windows -DQUORVANE_WINDOWS_QT="$$prefix"
	cmake --build --preset windows -j $(JOBS)

# build/default/quorvane_<version>_amd64.deb, installing under /usr.
package: build
	cmake --build --preset default --target package

bench: build
	tools/run-benchmarks

clean:
	rm -rf build
