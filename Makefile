# SPDX-License-Identifier: LicenseRef-Zahlomat
# Two commands for a newcomer: "make run" and "make test".
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR ?= OFF
WINDOWS_BUILD ?= build-windows

.PHONY: setup build run test install deb bench fuzz check-sanitize clean windows test-windows bench-windows

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DZAHLOMAT_WERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/demo && ../zahlomat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The menu entry points at the demo folder under PREFIX; DESTDIR stages it.
install: build
	cmake --install $(BUILD)

# The Debian package, built without the test stack, with Debian's hardening
# flags, in build-deb/.
deb: setup
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release \
	  -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr -DZAHLOMAT_WERROR=$(WERROR) \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB
	@ls build-deb/*.deb

bench: build
	./bench/run.sh $(BUILD)

fuzz:
	./fuzz/run.sh $(or $(SECONDS),120)

# The whole suite built with AddressSanitizer and UBSan; any finding fails it.
check-sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZAHLOMAT_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The Windows installer and portable zip in $(WINDOWS_BUILD)/, cross-built
# with mingw-w64 against the Qt, libjpeg-turbo and libexif that
# windows/build-deps.sh builds once into the cache. The demo folder and the
# icons come from the native build.
windows: build
	@./scripts/setup.sh windows
	@deps=$$(./windows/build-deps.sh) && PKG_CONFIG_LIBDIR=$$deps/lib/pkgconfig \
	  cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/toolchain.cmake -DZAHLOMAT_WINDOWS_PREFIX=$$deps \
	  -DCMAKE_PREFIX_PATH=$$deps -DQT_HOST_PATH=/usr -DZAHLOMAT_HOST_BUILD=$(CURDIR)/$(BUILD) \
	  -DZAHLOMAT_WERROR=$(WERROR) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cd $(WINDOWS_BUILD) && cpack >/dev/null
	@ls $(WINDOWS_BUILD)/Zahlomat-*-win64.exe $(WINDOWS_BUILD)/Zahlomat-*-win64.zip

# The suite on the Windows build, under Wine: the unit tests offscreen, the
# real program on Xvfb, the installer in a fresh prefix.
test-windows: windows
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

bench-windows: windows
	./bench/windows.sh $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) build-deb build-fuzz build-sanitize $(WINDOWS_BUILD)
