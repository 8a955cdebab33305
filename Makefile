# Two commands for a newcomer: "make run" and "make test".
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: setup build run test install bench fuzz check-sanitize clean

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/demo && ../zahlomat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The menu entry points at the demo folder under PREFIX; DESTDIR stages it.
install: build
	cmake --install $(BUILD)

bench: build
	./bench/run.sh $(BUILD)

fuzz:
	./fuzz/run.sh $(or $(SECONDS),120)

clean:
	rm -rf $(BUILD) build-fuzz
