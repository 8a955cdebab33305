# SPDX-License-Identifier: LicenseRef-Zahlomat
# Two commands for a newcomer: "make run" and "make test". Every build is
# configured through a preset of CMakePresets.json, and scripts/setup.sh
# installs what each needs.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR ?= OFF
export ZAHLOMAT_WERROR := $(WERROR)

.PHONY: setup build run test install deb bench fuzz check-sanitize clean windows test-windows bench-windows \
        test-clang test-debian13

setup:
	@./scripts/setup.sh

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	cd build/demo && ../zahlomat

test: build
	cd build && ctest --output-on-failure -j $(JOBS)

# The menu entry points at the demo folder under PREFIX; DESTDIR stages it.
install: build
	cmake --install build --prefix $(PREFIX)

# The Debian package, built without the test stack, with Debian's hardening
# flags (CMake takes CXXFLAGS and LDFLAGS as its first flags), in build-deb/.
deb: setup
	@./scripts/setup.sh deb
	@CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  LDFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
	  cmake --preset deb >/dev/null
	@cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB
	@ls build-deb/*.deb

bench: build
	./bench/run.sh build

fuzz:
	./fuzz/run.sh $(or $(SECONDS),120)

# The whole suite built with AddressSanitizer and UBSan; any finding fails it.
check-sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The whole suite built with Clang.
test-clang: setup
	@./scripts/setup.sh clang
	@cmake --preset clang >/dev/null
	@cmake --build build-clang -j $(JOBS)
	cd build-clang && ctest --output-on-failure -j $(JOBS)

# The whole Linux suite in a Debian 13 chroot, made once into the cache (root).
test-debian13:
	@./scripts/setup.sh debian13
	./tests/debian13/run.sh

# The Windows installer and portable zip in build-windows/, cross-built
# with mingw-w64 against the Qt, libjpeg-turbo and libexif that
# windows/build-deps.sh builds once into the cache. The demo folder and the
# icons come from the native build.
windows: build
	@./scripts/setup.sh windows
	@ZAHLOMAT_WINDOWS_DEPS=$$(./windows/build-deps.sh) cmake --preset windows >/dev/null
	@cmake --build build-windows -j $(JOBS)
	@cd build-windows && cpack >/dev/null
	@ls build-windows/Zahlomat-*-win64.exe build-windows/Zahlomat-*-win64.zip

# The suite on the Windows build, under Wine: the unit tests offscreen, the
# real program on Xvfb, the installer in a fresh prefix.
test-windows: windows
	cd build-windows && ctest --output-on-failure -j $(JOBS)

bench-windows: windows
	./bench/windows.sh build-windows

clean:
	rm -rf build build-release build-deb build-fuzz build-sanitize build-clang build-windows
