# Set-up and build on Debian 12: "make run" builds and starts the puzzle
# maker, "make test" builds and runs every test. Both install what is missing.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES := build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev \
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation \
  wamerican wamerican-huge wamerican-insane poppler-utils \
  desktop-file-utils xdg-utils libfile-mimeinfo-perl libglib2.0-bin shared-mime-info
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/Quillet3

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_min_time=0.01 || exit 1; done

clean:
	rm -rf $(BUILD)
