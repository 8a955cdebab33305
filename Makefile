# SPDX-License-Identifier: LicenseRef-Zahlomat
# Two commands for a newcomer: "make run" and "make test". Every variant is
# a workflow of CMakePresets.json, which names its build folder; the targets
# here install what it needs (scripts/setup.sh) and run it.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR ?= OFF
export ZAHLOMAT_WERROR := $(WERROR)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

.PHONY: setup build run test install deb bench fuzz check-sanitize clean windows test-windows bench-windows \
        test-clang test-debian13 web run-web test-web bench-web

setup:
	@./scripts/setup.sh

build: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@cmake --build --preset dev --target run

test: setup
	@cmake --workflow --preset dev

# The menu entry points at the demo folder under PREFIX; DESTDIR stages it.
install: setup
	@cmake --preset dev -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build --preset dev --target install

# The Debian package, built without the test stack, with Debian's hardening
# flags (CMake takes CXXFLAGS and LDFLAGS as its first flags).
deb: setup
	@./scripts/setup.sh deb
	@CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  LDFLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
	  cmake --workflow --preset deb

bench: build
	@cmake --build --preset dev --target bench

# The fuzz target with Clang, AddressSanitizer and UBSan, for SECONDS (120).
fuzz: setup
	@./scripts/setup.sh fuzz
	@cmake --workflow --preset fuzz >/dev/null
	@FUZZ_SECONDS=$(or $(SECONDS),120) cmake --build --preset fuzz --target fuzz-run

# The whole suite built with AddressSanitizer and UBSan; any finding fails it.
check-sanitize: setup
	@cmake --workflow --preset sanitize

# The whole suite built with Clang.
test-clang: setup
	@./scripts/setup.sh clang
	@cmake --workflow --preset clang

# The whole Linux suite in a Debian 13 chroot, made once into the cache (root).
test-debian13:
	@./scripts/setup.sh debian13
	./tests/debian13/run.sh

# The Windows installer and portable zip, cross-built with mingw-w64 against
# the Qt, libjpeg-turbo and libexif that windows/build-deps.sh builds once
# into the cache. The demo folder and the icons come from the native build.
windows: build
	@./scripts/setup.sh windows
	@deps=$$(./windows/build-deps.sh) && \
	  ZAHLOMAT_WINDOWS_DEPS=$$deps cmake --workflow --preset windows $$(./scripts/fresh-for.sh build-windows "$$deps")

# The suite on the Windows build, under Wine: the unit tests offscreen, the
# real program on Xvfb, the installer in a fresh prefix.
test-windows: windows
	@ctest --preset windows

bench-windows: windows
	@cmake --build --preset windows --target bench-windows

# The game for the browser, built in the Debian 13 chroot (as root) with
# Debian 13's emscripten, against the Qt, libjpeg-turbo and libexif that
# web/build-deps.sh builds once into the cache: the site in build-web/site.
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
web: build
	@./scripts/setup.sh debian13
	@$(SUDO) env ZAHLOMAT_WERROR=$(WERROR) CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) JOBS=$(JOBS) ./web/build.sh

# The site on 127.0.0.1, served as its README asks of a web server.
PORT ?= 8000
run-web: web
	@/usr/bin/python3 web/serve.py build-web/site $(PORT)

# The browser tests, in Debian's chromium and in WebKitGTK.
test-web: web
	@./scripts/setup.sh webtest
	@./tests/web/run.sh build-web/site

# The site's weight and start against a bare Qt program, and its clock.
bench-web: web
	@./scripts/setup.sh webtest
	@$(SUDO) env JOBS=$(JOBS) ./bench/web/run.sh

clean:
	git clean -fdX
