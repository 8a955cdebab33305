# Two commands for a newcomer: "make run" and "make test".
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test bench fuzz clean

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/demo && ../zahlomat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./bench/run.sh $(BUILD)

fuzz:
	./fuzz/run.sh $(or $(SECONDS),120)

clean:
	rm -rf $(BUILD) build-fuzz
